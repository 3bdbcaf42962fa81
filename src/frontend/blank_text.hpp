#pragma once

#include <string>
#include <string_view>

namespace velloran {

// `text` (UTF-8) without the white space at either end: the ASCII controls from tab to
// carriage return, U+0085, and every space, line or paragraph separator (U+00A0, the
// ideographic space U+3000 ...), as a user's input field trims them. Bytes that are not
// UTF-8 are not white space.
std::string_view trim_blanks(std::string_view text);

// The same as text of its own, each sequence that is not UTF-8 replaced by U+FFFD, so that
// what a user typed reaches the documents as valid text.
std::string trimmed_text(std::string_view text);

// Whether `text` holds nothing but white space.
inline bool is_blank_text(std::string_view text) { return trim_blanks(text).empty(); }

}  // namespace velloran
