#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "testing/file_bytes.hpp"  // read_file, which most tests use beside a TempDir

namespace velloran::testing {

// A fresh directory under the system's temporary folder, removed with everything in it
// when the object is dropped.
class TempDir {
public:
    TempDir();
    // A fresh directory under `parent` instead, e.g. on another kind of file system.
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    // The path of `relative` inside the directory, as text.
    std::string at(std::string_view relative) const;
    // Writes `bytes` to `relative`, creating missing folders; returns its path.
    std::string write(std::string_view relative, std::string_view bytes) const;
    std::string make_dir(std::string_view relative) const;

private:
    std::filesystem::path path_;
};

// How many file descriptors this process holds open.
int open_descriptor_count();

}  // namespace velloran::testing
