/*
 * Byte tests for white space, markers and the byte order mark, working on positions within a
 * single line.
 */
#pragma once

// Small tests of a line's bytes that the comment-line classifier's files share.

#include <cstddef>
#include <string_view>

namespace velloran::languages {

// Carriage return counts, so a line from a CRLF file can end in one; the line feed does not.
inline bool is_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

inline std::size_t skip_spaces(std::string_view line, std::size_t position) noexcept {
    while (position < line.size() && is_space(line[position])) ++position;
    return position;
}

inline bool starts_at(std::string_view line, std::size_t position,
                      std::string_view marker) noexcept {
    // `substr` throws past the end, which would terminate the program here, so the position is
    // checked first.
    return position <= line.size() && line.substr(position).starts_with(marker);
}

inline std::string_view without_byte_order_mark(std::string_view line) noexcept {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
    return line;
}

}  // namespace velloran::languages
