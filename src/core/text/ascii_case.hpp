#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace velloran::text {

// ASCII letters only: names, markers and keywords the program looks for are ASCII, and a
// byte of a multi-byte UTF-8 sequence must never match one.
constexpr char ascii_lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) noexcept {
    return std::ranges::equal(a, b, {}, ascii_lower, ascii_lower);
}

constexpr bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) noexcept {
    return text.size() >= prefix.size() && equal_ignoring_case(text.substr(0, prefix.size()), prefix);
}

constexpr bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) noexcept {
    return text.size() >= suffix.size() &&
           equal_ignoring_case(text.substr(text.size() - suffix.size()), suffix);
}

// Where `needle` first stands in `text`, ASCII letters compared without case; npos when it
// does not.
inline std::size_t find_ignoring_case(std::string_view text, std::string_view needle,
                                      std::size_t from = 0) noexcept {
    if (from > text.size()) return std::string_view::npos;
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                   needle.begin(), needle.end(), [](char a, char b) {
                                       return ascii_lower(a) == ascii_lower(b);
                                   });
    if (found == text.end() && !needle.empty()) return std::string_view::npos;
    return static_cast<std::size_t>(found - text.begin());
}

}  // namespace velloran::text
