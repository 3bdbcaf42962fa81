#include "exhibit/column_width.hpp"

#include <unicode/uchar.h>

namespace velloran::exhibit {

bool is_unprintable(char32_t character) noexcept {
    const bool control = character < 0x20 && character != U'\t';
    return control || character == 0xFFFE || character == 0xFFFF;
}

int column_width(char32_t character) noexcept {
    if (character < 0x80) return is_unprintable(character) ? 0 : 1;
    if (is_unprintable(character)) return 0;
    const auto width = static_cast<UEastAsianWidth>(
        u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH));
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace velloran::exhibit
