#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace velloran::bench {

// A generated project tree for walking: `directory_count` folders two levels deep holding
// `file_count` empty files between them, named like a real project's (sources of several
// languages, build files, documents, images). Made under a fresh temporary folder and
// removed with it when the object is dropped.
class WalkTree {
public:
    WalkTree(std::size_t file_count, std::size_t directory_count);
    ~WalkTree();
    WalkTree(const WalkTree&) = delete;
    WalkTree& operator=(const WalkTree&) = delete;

    std::string root() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

}  // namespace velloran::bench
