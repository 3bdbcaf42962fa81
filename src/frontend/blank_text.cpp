/*
 * Trims white space from both ends of UTF-8 text. trim_blanks decodes forward from the front, then
 * steps back character by character from the end, and returns a view into its argument;
 * trimmed_text copies that view and replaces what cannot be decoded.
 */
#include "blank_text.hpp"

#include <unicode/uchar.h>

#include <cstdint>

#include "text/utf8.hpp"

namespace velloran {
namespace {

bool is_blank(std::int32_t code_point) {
    if (code_point == ' ' || (code_point >= '\t' && code_point <= '\r') || code_point == 0x85) {
        return true;
    }
    // Also catches the negative result that the decoder gives for bytes that are not UTF-8.
    if (code_point < 0x80) return false;
    switch (u_charType(code_point)) {
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
            return true;
        default:
            return false;
    }
}

// Where the last character before `end` begins, never before `begin`.
std::size_t start_of_character_before(std::string_view text, std::size_t begin, std::size_t end) {
    // Needs end > begin. For U+3000 (E3 80 80) the loop steps back over both 80 bytes to E3.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return start;
}

}  // namespace

std::string_view trim_blanks(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!is_blank(utf8::next_code_point(text, next))) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t start = start_of_character_before(text, begin, end);
        std::size_t next = start;
        // The character must reach exactly to the end: in the bytes 20 80 the blank decodes but
        // stops one byte short, so the stray 80 ends the trimming.
        if (!is_blank(utf8::next_code_point(text, next)) || next != end) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string trimmed_text(std::string_view text) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    const std::string_view trimmed = trim_blanks(text);
    std::string valid;
    valid.reserve(trimmed.size());
    for (std::size_t offset = 0; offset < trimmed.size();) {
        const std::size_t start = offset;
        if (utf8::next_code_point(trimmed, offset) < 0) {
            valid += replacement;
        } else {
            valid += trimmed.substr(start, offset - start);
        }
    }
    return valid;
}

}  // namespace velloran
