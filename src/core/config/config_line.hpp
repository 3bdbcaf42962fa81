#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace velloran {

// The console forms of configuration values, used by the two lines that show a project's
// configuration and by the messages about a bad value. One rendering for every value:
//  - texts in single quotes; a backslash and a single quote are escaped with a backslash;
//    line feed, carriage return and tab as \n, \r and \t; the other control characters
//    (U+0000 to U+001F, U+007F to U+009F) as \xNN, and the line and paragraph separators
//    U+2028 and U+2029 as \u2028 and \u2029, so that every message stays one line; every
//    other character, double quotes and Chinese text included, as it is;
//  - integers in their decimal digits (500, -3, 18446744073709551615); other numbers in the
//    console form of the limit (2.5, 500.0, 1e+16);
//  - true, false and null as JSON spells them;
//  - arrays as [a, b], objects as {'key': value, ...} with members in file order.

// `text` in single quotes, escaped as above.
std::string quote_text(std::string_view text);

// Any configuration value in the form above.
std::string render_value(const nlohmann::ordered_json& value);

// The line printed right after a configuration file has been parsed: the whole object.
std::string config_line(const nlohmann::ordered_json& config);

// The line printed once the configured ignore entries have been applied.
std::string ignore_line(const std::vector<std::string>& ignore);

// What a message calls a value: "the text 'all'", "the number 5", "true", "null",
// "an array", "an object". A text longer than 80 characters shows only its first 80, as
// "the text 'abcd'... (the first 80 of 1000 characters)".
std::string describe_value(const nlohmann::ordered_json& value);

}  // namespace velloran
