#pragma once

namespace velloran::layout {

// The columns a character takes on a printed line of a monospaced page: two for East Asian
// wide and fullwidth characters (ideographs, kana, hangul, fullwidth forms, most emoji), one
// for every other character. Characters that the page cannot show (controls other than tab,
// U+FFFE and U+FFFF) take none: they are left out of printed lines.
int column_width(char32_t character) noexcept;

// True for the characters that take no column and are left out.
bool is_unprintable(char32_t character) noexcept;

}  // namespace velloran::layout
