#include "config/console_form.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace velloran {

std::string console_form(double value) {
    // A NaN's sign bit is no part of what the user configured.
    if (std::isnan(value)) return "nan";
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e16);
    // Room for the longest shortest-fixed form below 1e16 and for any exponent form.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer.data(), result.ptr);
    if (fixed && std::isfinite(value) && text.find('.') == std::string::npos) text += ".0";
    return text;
}

}  // namespace velloran
