#include "layout/line_layout.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velloran::exhibit {
namespace {

std::vector<std::string> lay_out(std::string_view line, int width) {
    layout::PrintedLines printed;
    layout::LineLayout(width).lay_out(line, printed);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < printed.size(); ++i) lines.emplace_back(printed[i]);
    return lines;
}

struct LayoutCase {
    std::string name;
    std::string line;
    int width;
    std::vector<std::string> printed;
};

class LineLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LineLayoutTest, GivesThePrintedLines) {
    EXPECT_THAT(lay_out(GetParam().line, GetParam().width),
                ::testing::ElementsAreArray(GetParam().printed));
}

const std::string ten = "0123456789";

INSTANTIATE_TEST_SUITE_P(
    Widths, LineLayoutTest,
    ::testing::Values(
        LayoutCase{.name = "Empty", .line = "", .width = 10, .printed = {""}},
        LayoutCase{.name = "AsciiShorter", .line = "int x;", .width = 10, .printed = {"int x;"}},
        LayoutCase{.name = "AsciiExactlyTheWidth", .line = ten, .width = 10, .printed = {ten}},
        LayoutCase{.name = "AsciiWidthPlusOne", .line = ten + "a", .width = 10,
                   .printed = {ten, "a"}},
        LayoutCase{.name = "AsciiThreeLines", .line = ten + ten + "ab", .width = 10,
                   .printed = {ten, ten, "ab"}},
        LayoutCase{.name = "AsciiFillingTwoLines", .line = ten + ten, .width = 10,
                   .printed = {ten, ten}},
        LayoutCase{.name = "CjkTwoColumnsEach", .line = "中文中文中", .width = 10,
                   .printed = {"中文中文中"}},
        LayoutCase{.name = "CjkWidthPlusOne", .line = "中文中文中文", .width = 10,
                   .printed = {"中文中文中", "文"}},
        // A wide character never straddles the margin: it starts the next line and leaves
        // the last column empty.
        LayoutCase{.name = "CjkAfterOddColumn", .line = "a中文中文中", .width = 10,
                   .printed = {"a中文中文", "中"}},
        LayoutCase{.name = "FullwidthForms", .line = "ＡＢ，", .width = 4,
                   .printed = {"ＡＢ", "，"}},
        LayoutCase{.name = "MixedAsciiAndCjk", .line = "x = \"日文人大\";", .width = 10,
                   .printed = {"x = \"日文", "人大\";"}},
        LayoutCase{.name = "TabToColumnFour", .line = "\tx", .width = 10, .printed = {"    x"}},
        LayoutCase{.name = "TabAfterText", .line = "ab\tc", .width = 10, .printed = {"ab  c"}},
        LayoutCase{.name = "TabAtAStop", .line = "abcd\te", .width = 10,
                   .printed = {"abcd    e"}},
        // Tab stops count along the whole line; the spaces of a tab may wrap like any others.
        LayoutCase{.name = "TabAcrossTheMargin", .line = "012345678\tx", .width = 10,
                   .printed = {"012345678 ", "  x"}},
        LayoutCase{.name = "TabsOverTwoLines", .line = "\t\t\tx", .width = 10,
                   .printed = {"          ", "  x"}},
        LayoutCase{.name = "TabEndingAtTheMargin", .line = "ab\t\t", .width = 8,
                   .printed = {"ab      "}},
        LayoutCase{.name = "TabOnly", .line = "\t", .width = 10, .printed = {"    "}},
        LayoutCase{.name = "ControlsLeftOut", .line = std::string("a\x01" "b\x0c" "c"),
                   .width = 10, .printed = {"abc"}},
        LayoutCase{.name = "NoncharacterLeftOut", .line = "a\xEF\xBF\xBF" "b", .width = 10,
                   .printed = {"ab"}},
        LayoutCase{.name = "CombiningMarkTakesAColumn", .line = "e\xCC\x81" "e", .width = 2,
                   .printed = {"e\xCC\x81", "e"}}),
    [](const auto& info) { return info.param.name; });

// The count is worked out without laying out a line of plain ASCII and tabs; it must still
// be what the layout gives.
TEST_P(LineLayoutTest, CountsThePrintedLinesItGives) {
    layout::PrintedLines scratch;
    EXPECT_EQ(layout::LineLayout(GetParam().width).printed_line_count(GetParam().line, scratch),
              GetParam().printed.size());
}

TEST(LineLayout, ReusesItsBufferFromLineToLine) {
    layout::PrintedLines printed;
    const layout::LineLayout layout(4);
    layout.lay_out("abcdefgh", printed);
    ASSERT_EQ(printed.size(), 2U);
    layout.lay_out("x", printed);
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_EQ(printed[0], "x");
}

TEST(LineLayout, RefusesAWidthTooNarrowForAWideCharacter) {
    EXPECT_THROW(layout::LineLayout(1), std::invalid_argument);
}

}  // namespace
}  // namespace velloran::exhibit
