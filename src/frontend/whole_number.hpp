#pragma once

#include <QString>

#include <optional>

namespace velloran {

// Reads a line limit typed by a user as a whole decimal number: an optional "+" or "-", then
// decimal digits of any script (the full-width ０-９ of a Chinese input method count), with
// single underscores allowed between two digits and leading zeros allowed. Surrounding white
// space must already be trimmed. Anything else, and a number too large for a double, gives
// nothing.
std::optional<double> parse_whole_number(const QString& text);

}  // namespace velloran
