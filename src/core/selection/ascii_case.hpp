#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace velloran::selection {

constexpr char ascii_lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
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

}  // namespace velloran::selection
