#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velloran {

// Paths are UTF-8 text everywhere in the system. std::filesystem reads a char string in the
// system's narrow encoding, which on Windows is not UTF-8: every path goes in and comes out
// through these two, which hold the bytes as they are on POSIX systems.
inline std::filesystem::path path_of_text(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string text_of_path(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// With forward slashes, as the exhibit's page map and rules write paths on every system.
inline std::string generic_text_of_path(const std::filesystem::path& path) {
    const std::u8string utf8 = path.generic_u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace velloran
