/*
 * Checks which lines the cut keeps for programs of sizes around and far beyond the sixty-page
 * limit. A helper feeds numbered lines through a fresh cut and takes the result, and the tests
 * read the kept numbers back from the texts to find the edges of both halves.
 */
#include "exhibit/page_cut.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velloran::exhibit {
namespace {

layout::ExhibitLines cut(std::uint64_t program_lines) {
    PageCut page_cut;
    for (std::uint64_t i = 1; i <= program_lines; ++i) {
        // The number goes in as text and as source line, so the two can be checked against each
        // other after the ring has reused its strings.
        page_cut.add(std::to_string(i), 0, i);
    }
    return page_cut.take();
}

struct CutCase {
    std::string name;
    std::uint64_t program_lines;
    std::size_t exhibit_lines;
    std::uint64_t last_page_lines;
    bool is_cut;
};

class PageCutTest : public ::testing::TestWithParam<CutCase> {};

// Printed lines are numbered from 1; each line's text is its number, so the exhibit's lines
// show which program lines it holds.
TEST_P(PageCutTest, KeepsTheFirstAndLastHalves) {
    const CutCase& c = GetParam();
    const layout::ExhibitLines exhibit = cut(c.program_lines);
    EXPECT_EQ(exhibit.program_lines, c.program_lines);
    // Stops the test on a wrong size, before front(), back() and the indexing below rely on it.
    ASSERT_EQ(exhibit.lines.size(), c.exhibit_lines);
    EXPECT_EQ(exhibit.is_cut(), c.is_cut);
    EXPECT_EQ(exhibit.lines.front().text, "1");
    EXPECT_EQ(exhibit.lines.back().text, std::to_string(c.program_lines));
    const std::size_t last_page = exhibit.lines.size() % PageCut::lines_per_page;
    // A remainder of 0 means a full last page: 3000 lines give 50, while 2999 give 49.
    EXPECT_EQ(last_page == 0 ? PageCut::lines_per_page : last_page, c.last_page_lines);
    for (std::size_t i = 0; i < exhibit.lines.size(); ++i) {
        const std::uint64_t expected =
            i < exhibit.head_end ? i + 1 : exhibit.tail_start + (i - exhibit.head_end) + 1;
        ASSERT_EQ(exhibit.lines[i].text, std::to_string(expected)) << "at " << i;
        ASSERT_EQ(exhibit.lines[i].source_line, expected);
    }
}

// 3000 and 3001 lines stand on either side of the point where cutting begins.
INSTANTIATE_TEST_SUITE_P(
    ProgramSizes, PageCutTest,
    ::testing::Values(CutCase{.name = "OneLine", .program_lines = 1, .exhibit_lines = 1,
                            .last_page_lines = 1, .is_cut = false},
                    CutCase{.name = "JustUnderSixtyPages", .program_lines = 2999,
                            .exhibit_lines = 2999, .last_page_lines = 49, .is_cut = false},
                    CutCase{.name = "ExactlySixtyPages", .program_lines = 3000,
                            .exhibit_lines = 3000, .last_page_lines = 50, .is_cut = false},
                    CutCase{.name = "OneLineOverSixtyPages", .program_lines = 3001,
                            .exhibit_lines = 3000, .last_page_lines = 50, .is_cut = true},
                    CutCase{.name = "LargeProgram", .program_lines = 100000,
                            .exhibit_lines = 3000, .last_page_lines = 50, .is_cut = true}),
    [](const auto& info) { return info.param.name; });

TEST(PageCut, LargeProgramKeepsLinesOneToFifteenHundredAndTheLastFifteenHundred) {
    const layout::ExhibitLines exhibit = cut(100000);
    EXPECT_EQ(exhibit.head_end, 1500U);
    // 100000 - 1500 lines come before the tail, so its first line is number 98501.
    EXPECT_EQ(exhibit.tail_start, 98500U);
    EXPECT_EQ(exhibit.lines[1499].text, "1500");
    EXPECT_EQ(exhibit.lines[1500].text, "98501");
}

}  // namespace
}  // namespace velloran::exhibit
