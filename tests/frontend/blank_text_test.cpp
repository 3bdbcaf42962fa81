// The blanks a user's input field drops around a typed name, version or limit.
#include "blank_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velloran {
namespace {

struct TrimCase {
    std::string name;
    std::string typed;
    std::string trimmed;
};

class BlankTextTest : public testing::TestWithParam<TrimCase> {};

TEST_P(BlankTextTest, DropsTheBlanksAroundTheText) {
    EXPECT_EQ(trim_blanks(GetParam().typed), GetParam().trimmed);
    EXPECT_EQ(trimmed_text(GetParam().typed), GetParam().trimmed);
    EXPECT_EQ(is_blank_text(GetParam().typed), GetParam().trimmed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BlankTextTest,
    testing::Values(
        TrimCase{.name = "Nothing", .typed = "", .trimmed = ""},
        TrimCase{.name = "NoBlanks", .typed = "V1.0", .trimmed = "V1.0"},
        TrimCase{.name = "AsciiBlanks", .typed = " \t\n\r\v\f软件 ", .trimmed = "软件"},
        TrimCase{.name = "IdeographicSpaces", .typed = "\u3000管理系统\u3000\u3000",
                 .trimmed = "管理系统"},
        TrimCase{.name = "NoBreakSpaceAndNextLine", .typed = "\u00a0\u0085x\u00a0",
                 .trimmed = "x"},
        TrimCase{.name = "LineAndParagraphSeparators", .typed = "\u2028x\u2029",
                 .trimmed = "x"},
        TrimCase{.name = "EnQuadToHairSpace", .typed = "\u2000\u200ax\u205f", .trimmed = "x"},
        TrimCase{.name = "InnerBlanksStay", .typed = " 图书 管理\u3000系统 ",
                 .trimmed = "图书 管理\u3000系统"},
        TrimCase{.name = "OnlyBlanks", .typed = " \u3000\t\u00a0 ", .trimmed = ""},
        // Formatting characters are no white space.
        TrimCase{.name = "ZeroWidthSpaceStays", .typed = "\u200bx\u200b",
                 .trimmed = "\u200bx\u200b"},
        TrimCase{.name = "ByteOrderMarkStays", .typed = "\ufeffx", .trimmed = "\ufeffx"}),
    [](const auto& info) { return info.param.name; });

TEST(BlankText, BytesThatAreNotUtf8AreNoBlankAndBecomeReplacementCharacters) {
    const std::string typed = " \xff" "abc\xe4\xb8 ";
    EXPECT_EQ(trim_blanks(typed), "\xff" "abc\xe4\xb8");
    EXPECT_EQ(trimmed_text(typed), "\uFFFD" "abc\uFFFD");
    EXPECT_FALSE(is_blank_text("\xc0"));
}

}  // namespace
}  // namespace velloran
