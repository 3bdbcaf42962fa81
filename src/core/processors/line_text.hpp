#pragma once

#include <string_view>

// Character tests shared by the line filters. Only space, tab and line feed count as blanks.
namespace velloran {

constexpr bool is_blank(char c) noexcept { return c == ' ' || c == '\t' || c == '\n'; }

constexpr std::string_view strip_trailing_blanks(std::string_view text) noexcept {
    std::size_t end = text.size();
    while (end > 0 && is_blank(text[end - 1])) --end;
    return text.substr(0, end);
}

constexpr std::string_view strip_blanks(std::string_view text) noexcept {
    std::size_t begin = 0;
    while (begin < text.size() && is_blank(text[begin])) ++begin;
    return strip_trailing_blanks(text.substr(begin));
}

// True when the text starts with `marker`. Most lines differ at their first byte, which is
// looked at before the rest is compared: this runs for every line of every file.
constexpr bool starts_with_marker(std::string_view text, std::string_view marker) noexcept {
    if (marker.empty()) return true;
    return !text.empty() && text.front() == marker.front() && text.starts_with(marker);
}

// True when the text ends with `marker` once trailing blanks are disregarded.
constexpr bool ends_with_marker(std::string_view text, std::string_view marker) noexcept {
    return strip_trailing_blanks(text).ends_with(marker);
}

}  // namespace velloran
