#pragma once

#include <string>
#include <string_view>

namespace velloran::testing {

// `text` as a file saved in UTF-16 little-endian with its byte order mark.
inline std::string utf16le_with_bom(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

}  // namespace velloran::testing
