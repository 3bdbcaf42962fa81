/*
 * Generates Java-like text from a seed and fills a temporary folder with files of it. The
 * constructor makes the folder, writes the files and records their paths and combined size; the
 * destructor deletes the folder again. Nothing depends on the clock or on earlier calls, so equal
 * arguments give equal contents, though the folder's name differs.
 */
#include "source_tree.hpp"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace velloran::bench {
namespace {

const char* const code_lines[] = {
    "        int total = count + offset;\n",
    "        if (values.isEmpty()) {\n",
    "            return Collections.emptyList();\n",
    "        }\n",
    "    private final Map<String, Integer> index = new HashMap<>();\n",
    "        for (int i = 0; i < items.size(); ++i) {\n",
    "            builder.append(items.get(i)).append(',');\n",
    "        String message = \"处理完成: \" + name;\n",
    "    public void update(Record record) throws IOException {\n",
    "\tlogger.info(\"saved {}\", record.id());\n",
};
const char* const comment_lines[] = {
    "        // 检查输入是否为空\n",
    "    // keep the order stable for callers\n",
    "/* one-line block comment */\n",
};

}  // namespace

std::string generate_java_source(std::size_t bytes, unsigned seed) {
    std::mt19937 random(seed);
    std::string text = "package bench;\n\nimport java.util.*;\n\n";
    // The size is tested before each addition, so the text passes the target by less than one
    // piece; a target shorter than the header yields the header alone.
    while (text.size() < bytes) {
        const unsigned pick = random() % 100;
        // The cuts at 70, 82 and 94 give about 70% code lines, 12% comment lines, 12% blank lines
        // and 6% four-line doc blocks.
        if (pick < 70) {
            text += code_lines[random() % std::size(code_lines)];
        } else if (pick < 82) {
            text += comment_lines[random() % std::size(comment_lines)];
        } else if (pick < 94) {
            text += "\n";
        } else {
            text += "    /**\n     * Returns the 结果 of the call.\n     * @param id the key\n     */\n";
        }
    }
    return text;
}

SourceTree::SourceTree(std::size_t total_bytes, std::size_t file_count) {
    std::string pattern = std::filesystem::temp_directory_path() / "velloran-bench-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so pattern holds the real folder name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    root_ = pattern;
    // The division drops the remainder: 1000 bytes over 3 files asks for 333 each. file_count must
    // not be zero.
    const std::size_t per_file = total_bytes / file_count;
    for (std::size_t i = 0; i < file_count; ++i) {
        const auto dir = root_ / ("pkg" + std::to_string(i % 50));
        std::filesystem::create_directories(dir);
        const auto path = dir / ("Source" + std::to_string(i) + ".java");
        // The index as seed gives files differing content that stays the same from run to run.
        const std::string text = generate_java_source(per_file, static_cast<unsigned>(i));
        std::ofstream(path, std::ios::binary) << text;
        files_.push_back(path);
        // Adds the size generated, not the size requested, as each file may overshoot.
        total_bytes_ += text.size();
    }
}

SourceTree::~SourceTree() {
    // With an error code, a failed removal is ignored instead of throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

}  // namespace velloran::bench
