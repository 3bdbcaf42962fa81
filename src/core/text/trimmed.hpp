#pragma once

#include <string_view>

namespace velloran::text {

// `text` without the spaces, tabs, carriage returns, vertical tabs and form feeds around it.
inline std::string_view trimmed(std::string_view text) noexcept {
    constexpr std::string_view spaces = " \t\r\v\f";
    const std::size_t begin = text.find_first_not_of(spaces);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(spaces) - begin + 1);
}

}  // namespace velloran::text
