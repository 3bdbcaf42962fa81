/*
 * Sorts characters into zero, one or two columns, with cheap range checks ahead of the ICU lookup.
 */
#include "layout/column_width.hpp"

#include <unicode/uchar.h>

namespace velloran::layout {

bool is_unprintable(char32_t character) noexcept {
    // Tab passes as printable, because LineLayout turns it into spaces itself.
    const bool control = character < 0x20 && character != U'\t';
    return control || character == 0xFFFE || character == 0xFFFF;
}

int column_width(char32_t character) noexcept {
    if (character < 0x80) return is_unprintable(character) ? 0 : 1;
    if (is_unprintable(character)) return 0;
    // The bulk of Chinese text, without asking the character database.
    if ((character >= 0x4E00 && character <= 0x9FFF) || (character >= 0x3000 && character <= 0x303E) ||
        (character >= 0xFF01 && character <= 0xFF60)) {
        return 2;
    }
    const auto width = static_cast<UEastAsianWidth>(
        u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH));
    // Halfwidth and ambiguous characters fall in with the narrow ones, at one column.
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace velloran::layout
