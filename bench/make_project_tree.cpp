// Makes a generated project tree for the whole-process benchmarks:
//   bench_make_tree DIR [FILES] [FOLDERS] [TOTAL_BYTES]
// FILES files (default 100 000) spread over FOLDERS folders two levels deep (default
// 5 000), holding about TOTAL_BYTES bytes (default 1 GB): sources of several languages with
// code, comments and blank lines, among build files, documents and images that no
// processor reads. Prints the number of files and bytes written.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "source_tree.hpp"

namespace {

namespace fs = std::filesystem;

struct Kind {
    const char* extension;
    int weight;  // out of 100
    const char* line_comment;
    const char* block_open;
    const char* block_close;
};

// 70 out of 100 files are sources that some processor reads.
const Kind kinds[] = {
    {".java", 22, "//", "/*", "*/"}, {".c", 8, "//", "/*", "*/"},   {".h", 5, "//", "/*", "*/"},
    {".py", 12, "#", nullptr, nullptr}, {".js", 10, "//", "/*", "*/"}, {".go", 5, "//", "/*", "*/"},
    {".xml", 4, nullptr, "<!--", "-->"}, {".sh", 4, "#", nullptr, nullptr}, {".md", 12, nullptr, nullptr, nullptr},
    {".txt", 8, nullptr, nullptr, nullptr}, {".png", 10, nullptr, nullptr, nullptr},
};

std::string generate(const Kind& kind, std::size_t bytes, std::mt19937& random) {
    if (std::string(kind.extension) == ".java") return velloran::bench::generate_java_source(bytes, random());
    std::string text;
    while (text.size() < bytes) {
        const unsigned pick = random() % 100;
        if (pick < 12) {
            text += "\n";
        } else if (pick < 22 && kind.line_comment) {
            text += std::string("    ") + kind.line_comment + " 说明: keep the values in step\n";
        } else if (pick < 25 && kind.block_open) {
            text += std::string(kind.block_open) + "\n  a block of commentary\n  over lines\n" +
                    kind.block_close + "\n";
        } else {
            text += "    value_" + std::to_string(random() % 1000) + " = compute(" +
                    std::to_string(random() % 100) + ", items[index]);\n";
        }
    }
    return text;
}

const Kind& pick_kind(std::mt19937& random) {
    int roll = static_cast<int>(random() % 100);
    for (const auto& kind : kinds) {
        if ((roll -= kind.weight) < 0) return kind;
    }
    return kinds[0];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bench_make_tree DIR [FILES] [FOLDERS] [TOTAL_BYTES]\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::size_t files = argc > 2 ? std::stoul(argv[2]) : 100'000;
    const std::size_t folders = argc > 3 ? std::stoul(argv[3]) : 5'000;
    const std::uint64_t total = argc > 4 ? std::stoull(argv[4]) : 1'000'000'000ull;
    const std::size_t top_level = 50;
    std::mt19937 random(42);
    std::uint64_t written = 0;
    for (std::size_t i = 0; i < files; ++i) {
        const std::size_t folder = i % folders;
        const fs::path dir = root / ("module" + std::to_string(folder % top_level)) /
                             ("package" + std::to_string(folder));
        fs::create_directories(dir);
        const Kind& kind = pick_kind(random);
        const std::size_t size = (total / files) / 2 + random() % (total / files);
        const std::string text = std::string(kind.extension) == ".png"
                                     ? std::string(size, '\x89')
                                     : generate(kind, size, random);
        std::ofstream(dir / ("file" + std::to_string(i) + kind.extension), std::ios::binary) << text;
        written += text.size();
    }
    std::cout << files << " files, " << written << " bytes\n";
    return 0;
}
