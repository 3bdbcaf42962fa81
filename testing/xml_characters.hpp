#pragma once

#include <string>
#include <string_view>

namespace velloran::testing {

// `text` (valid UTF-8) less every character outside XML 1.0's Char production: C0 controls
// other than tab, line feed and carriage return, surrogates, U+FFFE and U+FFFF. Written
// from the production itself, apart from the document layer that should do the same.
std::string without_forbidden_xml_characters(std::string_view text);

}  // namespace velloran::testing
