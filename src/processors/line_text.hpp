#pragma once

#include <string_view>

// Character tests shared by the line filters. Only space, tab and line feed count as blanks.
namespace velloran {

inline constexpr std::string_view blank_characters = " \t\n";

constexpr std::string_view strip_blanks(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(blank_characters);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blank_characters);
    return text.substr(first, last - first + 1);
}

constexpr std::string_view strip_trailing_blanks(std::string_view text) noexcept {
    const auto last = text.find_last_not_of(blank_characters);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// True when the text ends with `marker` once trailing blanks are disregarded.
constexpr bool ends_with_marker(std::string_view text, std::string_view marker) noexcept {
    return strip_trailing_blanks(text).ends_with(marker);
}

}  // namespace velloran
