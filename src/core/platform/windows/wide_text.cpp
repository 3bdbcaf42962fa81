/*
 * Converts text between UTF-8 and UTF-16 and turns UTF-8 paths into the absolute form the wide
 * calls take. Each conversion asks the system for the length first, then fills a string of that
 * length. api_path starts with wide_of, so invalid UTF-8 is refused before any path work.
 */
#include "platform/windows/wide_text.hpp"

#include <windows.h>

#include <limits>

namespace velloran::windows {

std::optional<std::wstring> wide_of(std::string_view text) {
    // The system call fails on a length of zero, which would make empty text look invalid.
    if (text.empty()) return std::wstring();
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    const int size = static_cast<int>(text.size());
    const int count = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (count <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), count);
    return wide;
}

std::string utf8_of(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int count = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(count), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), count, nullptr, nullptr);
    return utf8;
}

std::optional<std::wstring> api_path(std::string_view path) {
    const auto wide = wide_of(path);
    // c_str() would end at an embedded null and name another path.
    if (!wide || wide->empty() || wide->find(L'\0') != std::wstring::npos) return std::nullopt;
    if (wide->starts_with(LR"(\\?\)")) return wide;
    // GetFullPathNameW does what the \\?\ prefix turns off: it resolves "." and "..", turns
    // slashes into backslashes and makes a relative path absolute.
    DWORD size = ::GetFullPathNameW(wide->c_str(), 0, nullptr, nullptr);
    if (size == 0) return std::nullopt;
    std::wstring full(size, L'\0');
    size = ::GetFullPathNameW(wide->c_str(), size, full.data(), nullptr);
    // Success returns the length without the terminating null, so a value that fills the buffer
    // means the path no longer fitted.
    if (size == 0 || size >= full.size()) return std::nullopt;
    full.resize(size);
    if (full.starts_with(LR"(\\.\)")) return full;  // a device: no prefix
    // \\server\share becomes \\?\UNC\server\share; substr(2) removes the leading backslashes.
    if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

}  // namespace velloran::windows
