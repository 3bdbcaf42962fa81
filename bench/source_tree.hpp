#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace velloran::bench {

// A generated tree of Java-like sources (code, indented and first-column comments, comment
// blocks, blank lines, some Chinese text) under a fresh temporary folder, removed when the
// object is dropped.
class SourceTree {
public:
    SourceTree(std::size_t total_bytes, std::size_t file_count);
    ~SourceTree();
    SourceTree(const SourceTree&) = delete;
    SourceTree& operator=(const SourceTree&) = delete;

    const std::vector<std::string>& files() const noexcept { return files_; }
    std::size_t total_bytes() const noexcept { return total_bytes_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> files_;
    std::size_t total_bytes_ = 0;
};

// One generated source file of about `bytes` bytes; `seed` varies its content.
std::string generate_java_source(std::size_t bytes, unsigned seed);

}  // namespace velloran::bench
