#pragma once

#include <optional>
#include <string_view>

namespace velloran {

// Reads a text that holds one decimal number, as a configured line limit may be written:
// ASCII white space around it, an optional sign, digits with an optional fraction (either
// side of the point may be empty, not both) and an optional exponent. Digit separators,
// hexadecimal, and spelled-out infinity or not-a-number are refused, as are values beyond
// the range of a double (1e400) and nonzero values too small for one (1e-400). Returns
// nothing when the text is not such a number.
std::optional<double> read_decimal_number(std::string_view text);

}  // namespace velloran
