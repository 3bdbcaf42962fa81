#pragma once

#include <optional>
#include <string_view>

namespace velloran {

// Reads a line limit typed by a user as a whole decimal number: an optional "+" or "-", then
// decimal digits of any script (the full-width ０-９ of a Chinese input method count), with
// single underscores allowed between two digits and leading zeros allowed. The text is UTF-8;
// surrounding white space must already be trimmed. Anything else (bytes that are not UTF-8
// included), and a number too large for a double, gives nothing.
std::optional<double> parse_whole_number(std::string_view text);

}  // namespace velloran
