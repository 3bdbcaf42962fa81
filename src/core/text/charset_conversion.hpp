#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velloran::text {

// A text converted to UTF-8, as far as its bytes allowed.
struct Conversion {
    std::string utf8;  // everything before the fault, or the whole text
    // Of the first input byte that starts no valid character (or a character cut short by
    // the end of the text); none when the whole text converted.
    std::optional<std::size_t> fault_offset;
};

// Converts `bytes`, written in `charset` (a name the C library's iconv knows, such as
// "GB18030" or "UTF-16LE"), to UTF-8. Nothing when the system has no converter for it.
std::optional<Conversion> convert_to_utf8(std::string_view bytes, const char* charset);

}  // namespace velloran::text
