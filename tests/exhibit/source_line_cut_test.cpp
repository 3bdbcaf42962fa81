// The cut that lays out only what the exhibit holds gives exactly what cutting every printed
// line gives, wherever a wrapped line falls against the halves' edges.
#include "exhibit/source_line_cut.hpp"
#include "exhibit/page_cut.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velloran::exhibit {
namespace {

// Line `i` of a program whose lines wrap onto 1 to 4 printed lines, some with tabs and wide
// characters, so printed and source lines never line up for long.
std::string source_line(std::uint64_t i) {
    std::string line = "v";
    line += std::to_string(i);
    line += ' ';
    line.append((i * 37) % 300, static_cast<char>('a' + i % 26));
    if (i % 7 == 0) line += "\t中文\tx";
    return line;
}

struct Shape {
    std::string name;
    std::uint64_t source_lines;
};

class SourceLineCutTest : public ::testing::TestWithParam<Shape> {};

TEST_P(SourceLineCutTest, GivesWhatCuttingEveryPrintedLineGives) {
    const layout::LineLayout layout(85);
    SourceLineCut measured{layout::LineLayout(85)};
    PageCut every_line;
    layout::PrintedLines printed;
    for (std::uint64_t i = 1; i <= GetParam().source_lines; ++i) {
        const std::string line = source_line(i);
        measured.add(line, static_cast<std::uint32_t>(i % 5), i);
        layout.lay_out(line, printed);
        for (std::size_t p = 0; p < printed.size(); ++p) {
            every_line.add(printed[p], static_cast<std::uint32_t>(i % 5), i);
        }
    }
    const layout::ExhibitLines got = measured.take();
    const layout::ExhibitLines expected = every_line.take();
    EXPECT_EQ(got.program_lines, expected.program_lines);
    EXPECT_EQ(got.head_end, expected.head_end);
    EXPECT_EQ(got.tail_start, expected.tail_start);
    ASSERT_EQ(got.lines.size(), expected.lines.size());
    for (std::size_t i = 0; i < got.lines.size(); ++i) {
        ASSERT_EQ(got.lines[i].text, expected.lines[i].text) << "printed line " << i;
        ASSERT_EQ(got.lines[i].file, expected.lines[i].file) << "printed line " << i;
        ASSERT_EQ(got.lines[i].source_line, expected.lines[i].source_line) << "printed line " << i;
    }
}

// About 2.2 printed lines a source line: the halves' edges fall inside wrapped lines.
INSTANTIATE_TEST_SUITE_P(
    ProgramSizes, SourceLineCutTest,
    ::testing::Values(Shape{"OneLine", 1}, Shape{"UnderAHalf", 600}, Shape{"AboutAHalf", 690},
                      Shape{"JustOverAHalf", 700}, Shape{"UnderTwoHalves", 1350},
                      Shape{"AboutTwoHalves", 1370}, Shape{"OverTwoHalves", 1400},
                      Shape{"Large", 40000}),
    [](const auto& info) { return info.param.name; });

TEST(SourceLineCut, IsEmptyAfterTakingAndStartsAgain) {
    SourceLineCut cut{layout::LineLayout(85)};
    cut.add("first", 0, 1);
    EXPECT_EQ(cut.take().lines.size(), 1U);
    cut.add("second", 1, 1);
    const layout::ExhibitLines again = cut.take();
    ASSERT_EQ(again.lines.size(), 1U);
    EXPECT_EQ(again.lines[0].text, "second");
    EXPECT_EQ(again.program_lines, 1U);
}

}  // namespace
}  // namespace velloran::exhibit
