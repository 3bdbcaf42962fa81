/*
 * Turns text into a double by trimming it, taking the sign off by hand and leaving the digits to
 * std::from_chars, which must consume all that is left.
 */
#include "config/decimal_text.hpp"

#include <charconv>
#include <system_error>

namespace velloran {
namespace {

constexpr std::string_view ascii_white_space = " \t\n\v\f\r";

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> read_decimal_number(std::string_view text) {
    const auto first = text.find_first_not_of(ascii_white_space);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(ascii_white_space) - first + 1);

    bool negative = false;
    // from_chars takes a minus but no plus, so the sign is handled here; a second sign, as in
    // "+-5", then fails the digit test below.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; a limit must be written in digits.
    if (text.empty() || !(is_digit(text.front()) || text.front() == '.')) return std::nullopt;

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The end check refuses trailing text: "12abc" parses as 12 but stops before the "a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace velloran
