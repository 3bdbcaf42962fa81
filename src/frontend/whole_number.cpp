#include "whole_number.hpp"

#include <QList>

#include <charconv>
#include <cmath>
#include <string>

namespace velloran {
namespace {

int decimal_digit_value(char32_t code_point) {
    return QChar::category(code_point) == QChar::Number_DecimalDigit
               ? QChar::digitValue(code_point)
               : -1;
}

// The sign and digits in ASCII, or nothing when the text breaks the rules.
std::optional<std::string> ascii_digits(const QList<uint>& code_points) {
    std::string digits;
    qsizetype i = 0;
    if (!code_points.isEmpty() && (code_points[0] == U'+' || code_points[0] == U'-')) {
        if (code_points[0] == U'-') digits += '-';
        ++i;
    }
    bool previous_was_digit = false;
    for (; i < code_points.size(); ++i) {
        const char32_t code_point = code_points[i];
        if (code_point == U'_') {
            const bool digit_follows =
                i + 1 < code_points.size() && decimal_digit_value(code_points[i + 1]) >= 0;
            if (!previous_was_digit || !digit_follows) return std::nullopt;
            previous_was_digit = false;
            continue;
        }
        const int value = decimal_digit_value(code_point);
        if (value < 0) return std::nullopt;
        digits += static_cast<char>('0' + value);
        previous_was_digit = true;
    }
    if (!previous_was_digit) return std::nullopt;
    return digits;
}

}  // namespace

std::optional<double> parse_whole_number(const QString& text) {
    const auto digits = ascii_digits(text.toUcs4());
    if (!digits) return std::nullopt;
    double value = 0;
    const char* const last = digits->data() + digits->size();
    const auto [end, error] = std::from_chars(digits->data(), last, value);
    if (error != std::errc{} || end != last || std::isinf(value)) return std::nullopt;
    // A whole number has no negative zero: "-0" is 0, and shows as 0.0.
    return value == 0 ? 0.0 : value;
}

}  // namespace velloran
