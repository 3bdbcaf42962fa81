// The rule for a typed line limit, shared by both front ends: a whole number in any script's
// decimal digits, with an optional sign and single underscores between digits, blanks
// already trimmed by the caller.
#include "whole_number.hpp"

#include <gtest/gtest.h>


#include <cmath>
#include <optional>
#include <string>

#include "config/console_form.hpp"

namespace velloran {
namespace {

// One text and what parse_whole_number should make of it. An accepted value is compared through
// its console form, so "3_000" passes when it is read as the double 3000 and shown as "3000.0".
struct LimitCase {
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters, digits or underscores.
    std::string name;
    std::string text;
    std::optional<std::string> console_form;  // none: refused
};

class WholeNumberTest : public testing::TestWithParam<LimitCase> {};

// Acceptance is checked before the value, so a refused text ends after the first check and an
// accepted one goes on to its console form.
TEST_P(WholeNumberTest, ReadsTheLimit) {
    const LimitCase& c = GetParam();
    const std::optional<double> limit = parse_whole_number(c.text);
    // Has to be an ASSERT: once both sides agree, a limit that is present means *c.console_form
    // below is present too.
    ASSERT_EQ(limit.has_value(), c.console_form.has_value());
    if (limit) {
        EXPECT_EQ(velloran::console_form(*limit), *c.console_form);
    }
}

// 10 to the power 308, written with 309 digits. It lies below the largest double, about 1.8e308,
// while the 309 nines of BeyondADouble come to nearly 1e309 and must be refused, not turned into
// infinity.
const std::string digits_308 = "1" + std::string(308, '0');

// The accepted texts come first, the refused ones after them with no console form. Digits may be
// of any script, but the sign may not: "３０００" is 3000, while a full-width plus before 3000 is
// refused. Characters that merely stand for a number, such as "²", "Ⅻ" or "三千", are refused as
// well.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumberTest,
    testing::Values(
        LimitCase{.name = "Plain", .text = "3000", .console_form = "3000.0"},
        LimitCase{.name = "PlusSign", .text = "+3000", .console_form = "3000.0"},
        LimitCase{.name = "LeadingZero", .text = "03000", .console_form = "3000.0"},
        LimitCase{.name = "UnderscoreBetweenDigits", .text = "3_000", .console_form = "3000.0"},
        LimitCase{.name = "SeveralSingleUnderscores", .text = "1_2_3", .console_form = "123.0"},
        LimitCase{.name = "FullWidthDigits", .text = "３０００", .console_form = "3000.0"},
        LimitCase{.name = "FullWidthDigitsWithUnderscore", .text = "３_０００",
                  .console_form = "3000.0"},
        LimitCase{.name = "ArabicIndicDigits", .text = "٣٠٠٠", .console_form = "3000.0"},
        LimitCase{.name = "Zero", .text = "0", .console_form = "0.0"},
        LimitCase{.name = "NegativeZeroIsZero", .text = "-0", .console_form = "0.0"},
        LimitCase{.name = "NegativeZeroInFullWidth", .text = "-００", .console_form = "0.0"},
        LimitCase{.name = "Negative", .text = "-5", .console_form = "-5.0"},
        LimitCase{.name = "LargestMagnitudeADoubleHolds", .text = digits_308,
                  .console_form = "1e+308"},
        LimitCase{.name = "Empty", .text = "", .console_form = std::nullopt},
        LimitCase{.name = "DecimalPoint", .text = "3000.0", .console_form = std::nullopt},
        LimitCase{.name = "Exponent", .text = "3e3", .console_form = std::nullopt},
        LimitCase{.name = "Hexadecimal", .text = "0x10", .console_form = std::nullopt},
        LimitCase{.name = "InnerBlank", .text = "1 000", .console_form = std::nullopt},
        LimitCase{.name = "InnerIdeographicBlank", .text = "1\u3000000",
                  .console_form = std::nullopt},
        LimitCase{.name = "DoubleUnderscore", .text = "3__000", .console_form = std::nullopt},
        LimitCase{.name = "LeadingUnderscore", .text = "_3000", .console_form = std::nullopt},
        LimitCase{.name = "TrailingUnderscore", .text = "3000_", .console_form = std::nullopt},
        LimitCase{.name = "UnderscoreAfterSign", .text = "+_3000", .console_form = std::nullopt},
        LimitCase{.name = "TwoSigns", .text = "+-3", .console_form = std::nullopt},
        LimitCase{.name = "SignAlone", .text = "-", .console_form = std::nullopt},
        LimitCase{.name = "LettersAfterDigits", .text = "3000abc", .console_form = std::nullopt},
        LimitCase{.name = "FullWidthPlusSign", .text = "＋3000", .console_form = std::nullopt},
        LimitCase{.name = "SuperscriptDigit", .text = "²", .console_form = std::nullopt},
        LimitCase{.name = "RomanNumeral", .text = "Ⅻ", .console_form = std::nullopt},
        LimitCase{.name = "ChineseNumerals", .text = "三千", .console_form = std::nullopt},
        LimitCase{.name = "Infinity", .text = "inf", .console_form = std::nullopt},
        LimitCase{.name = "NotANumber", .text = "nan", .console_form = std::nullopt},
        LimitCase{.name = "BeyondADouble", .text = std::string(309, '9'),
                  .console_form = std::nullopt},
        LimitCase{.name = "FarBeyondADouble", .text = "-1" + std::string(400, '0'),
                  .console_form = std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Looks at the double itself, since -0.0 == 0.0 holds and a plain comparison could not tell the
// two apart. The cases above see the value through its console form alone.
TEST(WholeNumber, NegativeZeroHasNoSign) {
    const std::optional<double> limit = parse_whole_number("-0");
    ASSERT_TRUE(limit);
    EXPECT_FALSE(std::signbit(*limit));
}

}  // namespace
}  // namespace velloran
