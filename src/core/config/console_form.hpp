#pragma once

#include <string>

namespace velloran {

// The form in which messages show a number such as the line limit: the shortest decimal
// that reads back as the same double. Fixed notation keeps one zero after the point for a
// whole number (3000.0, 2.5, 0.0); magnitudes of 1e16 and more, or below 1e-4 other than
// zero, use exponent notation with a sign and at least two exponent digits (1e+16, 1e-05);
// infinities and not-a-number show as inf, -inf and nan.
std::string console_form(double value);

}  // namespace velloran
