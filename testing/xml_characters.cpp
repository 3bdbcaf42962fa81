/*
 * Filters UTF-8 text character by character, decoding each sequence to test its code point but
 * copying the original bytes when XML allows it.
 */
#include "testing/xml_characters.hpp"

namespace velloran::testing {
namespace {

bool is_xml_char(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

}  // namespace

std::string without_forbidden_xml_characters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Clamped so that a sequence cut short never reads past the end.
        const std::size_t length = std::min(sequence_length(lead), text.size() - i);
        // The mask strips the length marker: lead 0xE4 has length 3, 0x7F >> 3 is 0x0F, and 4
        // remains.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (is_xml_char(c)) kept.append(text.substr(i, length));
        i += length;
    }
    return kept;
}

}  // namespace velloran::testing
