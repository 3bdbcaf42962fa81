#pragma once

#include <string_view>

namespace velloran::text {

// Whether at least three in four of the non-ASCII characters of `utf8` belong to the East
// Asian scripts or to the punctuation, symbols and full-width forms that their texts use.
// False when there is no non-ASCII character.
bool reads_as_east_asian(std::string_view utf8);

// Whether at least half of the bytes above 0x7F stand alone, with an ASCII byte (or the end
// of the text) on either side. Accented letters sit that way in Western text ("café"), while
// Chinese characters in the double-byte sets take two such bytes side by side.
bool looks_western(std::string_view bytes);

}  // namespace velloran::text
