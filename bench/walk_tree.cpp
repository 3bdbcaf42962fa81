/*
 * Builds a two-level tree of empty files under a fresh temporary folder and deletes it on
 * destruction. Folder paths are worked out first, then created, then files are dealt out to them
 * in turn. Names and places depend only on the index, so equal counts give the same layout.
 */
#include "walk_tree.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace velloran::bench {
namespace {

// Roughly two names in three are of interest to the registry.
const char* const name_patterns[] = {
    "Main%zu.java", "util%zu.c",   "util%zu.h",    "view%zu.ts",  "model%zu.py",
    "README%zu.md", "logo%zu.png", "data%zu.json", "Makefile%zu", "notes%zu.txt",
    "style%zu.css", "app%zu.go",   "test%zu.cpp",  "build%zu.o",  "icon%zu.svg",
};

// Index 17 takes pattern 17 % 15 = 2 and becomes "util17.h". The index in the name keeps names
// from repeating.
std::string file_name(std::size_t index) {
    char name[64];
    const char* pattern = name_patterns[index % std::size(name_patterns)];
    std::snprintf(name, sizeof name, pattern, index);
    return name;
}

}  // namespace

WalkTree::WalkTree(std::size_t file_count, std::size_t directory_count) {
    std::string pattern = std::filesystem::temp_directory_path() / "velloran-walk-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    root_ = pattern;
    // 50 top-level folders, the other folders spread evenly below them.
    const std::size_t top_count = 50;
    std::vector<std::filesystem::path> directories;
    // All fifty are made even when directory_count is smaller.
    for (std::size_t i = 0; i < top_count; ++i) {
        directories.push_back(root_ / ("module" + std::to_string(i)));
    }
    for (std::size_t i = top_count; i < directory_count; ++i) {
        // Folder 123 becomes module23/package123.
        directories.push_back(directories[i % top_count] / ("package" + std::to_string(i)));
    }
    // create_directory makes one level only, which works because the list holds parents before
    // their children.
    for (const auto& directory : directories) std::filesystem::create_directory(directory);
    for (std::size_t i = 0; i < file_count; ++i) {
        const auto path = directories[i % directories.size()] / file_name(i);
        // O_EXCL turns a name that already exists into an error rather than silently leaving fewer
        // files than asked for.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) throw std::system_error(errno, std::generic_category(), path.string());
        ::close(fd);
    }
}

WalkTree::~WalkTree() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

}  // namespace velloran::bench
