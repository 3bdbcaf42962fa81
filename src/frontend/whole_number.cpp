/*
 * Reads a whole number in three steps: the UTF-8 text is decoded to code points, these are checked
 * and rewritten as an ASCII sign and digits, and std::from_chars turns those into a double. A step
 * that fails gives nothing.
 */
#include "whole_number.hpp"

#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "text/utf8.hpp"

namespace velloran {
namespace {

// The value 0 to 9 of a decimal digit in any script, so a full-width ３ gives 3; -1 for other
// characters.
int decimal_digit_value(char32_t code_point) {
    const auto character = static_cast<UChar32>(code_point);
    return u_charType(character) == U_DECIMAL_DIGIT_NUMBER ? u_charDigitValue(character) : -1;
}

// The text's code points; nothing when it is not UTF-8.
std::optional<std::vector<char32_t>> code_points_of(std::string_view text) {
    std::vector<char32_t> code_points;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::int32_t code_point = utf8::next_code_point(text, offset);
        if (code_point < 0) return std::nullopt;
        code_points.push_back(static_cast<char32_t>(code_point));
    }
    return code_points;
}

// The sign and digits in ASCII, or nothing when the text breaks the rules.
std::optional<std::string> ascii_digits(const std::vector<char32_t>& code_points) {
    std::string digits;
    std::size_t i = 0;
    if (!code_points.empty() && (code_points[0] == U'+' || code_points[0] == U'-')) {
        // A plus is dropped because std::from_chars does not accept one.
        if (code_points[0] == U'-') digits += '-';
        ++i;
    }
    bool previous_was_digit = false;
    for (; i < code_points.size(); ++i) {
        const char32_t code_point = code_points[i];
        if (code_point == U'_') {
            const bool digit_follows =
                i + 1 < code_points.size() && decimal_digit_value(code_points[i + 1]) >= 0;
            // "1_000" passes as "1000", while "_1", "1_" and "1__0" are refused.
            if (!previous_was_digit || !digit_follows) return std::nullopt;
            previous_was_digit = false;
            continue;
        }
        const int value = decimal_digit_value(code_point);
        if (value < 0) return std::nullopt;
        digits += static_cast<char>('0' + value);
        previous_was_digit = true;
    }
    // Only an empty text or a lone sign gets here without a digit, as an underscore is let through
    // only when a digit follows.
    if (!previous_was_digit) return std::nullopt;
    return digits;
}

}  // namespace

std::optional<double> parse_whole_number(std::string_view text) {
    const auto code_points = code_points_of(text);
    if (!code_points) return std::nullopt;
    const auto digits = ascii_digits(*code_points);
    if (!digits) return std::nullopt;
    // Beyond 2^53 the nearest double is taken: 9007199254740993 reads as 9007199254740992.
    double value = 0;
    const char* const last = digits->data() + digits->size();
    const auto [end, error] = std::from_chars(digits->data(), last, value);
    if (error != std::errc{} || end != last || std::isinf(value)) return std::nullopt;
    // A whole number has no negative zero: "-0" is 0, and shows as 0.0.
    return value == 0 ? 0.0 : value;
}

}  // namespace velloran
