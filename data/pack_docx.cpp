// Packs the reviewable XML sources of a .docx (a folder holding [Content_Types].xml and the
// parts) into the package itself, at build time:
//     velloran-pack-docx SOURCE_FOLDER OUTPUT_FILE
// Every part must be well-formed XML, so that a slip in a source fails the build rather
// than the first run. Parts go in name order, [Content_Types].xml first.
#include <pugixml.hpp>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "docx/packaging/zip_archive.hpp"
#include "platform/atomic_file.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> part_names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const bool a_first = a == "[Content_Types].xml";
        const bool b_first = b == "[Content_Types].xml";
        return a_first != b_first ? a_first : a < b;
    });
    return names;
}

std::string read_checked_part(const fs::path& file) {
    pugi::xml_document xml;
    const auto parsed = xml.load_file(file.c_str());
    if (!parsed) {
        throw std::runtime_error("\"" + file.string() + "\" is not well-formed XML: " +
                                 parsed.description() + " at byte offset " +
                                 std::to_string(parsed.offset));
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velloran-pack-docx SOURCE_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        const fs::path output = argv[2];
        const auto names = part_names(folder);
        if (names.empty() || names.front() != "[Content_Types].xml") {
            throw std::runtime_error("\"" + folder.string() + "\" holds no [Content_Types].xml");
        }
        auto zip = velloran::docx::ZipArchive::create();
        for (const auto& name : names) zip.add(name, read_checked_part(folder / name));
        fs::create_directories(output.parent_path());
        velloran::AtomicFile::replace(argv[2], zip.finish());
    } catch (const std::exception& error) {
        std::cerr << "velloran-pack-docx: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
