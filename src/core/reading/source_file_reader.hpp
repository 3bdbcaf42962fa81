#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/regular_file.hpp"

namespace velloran {

// Reads whole source files into one buffer that is reused from file to file. The exhibit
// looks at a file's text more than once before it takes its lines (its encoding, its first
// lines, its line widths, its content for copies), so it holds one file at a time: memory
// grows with the largest file, never with the project.
class SourceFileReader {
public:
    // The bytes of the file at `path`, valid until the next call. Throws SourceReadError
    // when the file cannot be opened or read, or is no regular file.
    std::string_view read(const std::string& path);
    // The same for the file at `path` that is open as `file`.
    std::string_view read(const std::string& path, const OpenedFile& file);
    // Gives the buffer back when it has grown beyond `size` bytes.
    void release_if_larger_than(std::size_t size) noexcept;

private:
    void reserve(std::size_t size);

    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
};

}  // namespace velloran
