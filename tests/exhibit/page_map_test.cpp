/*
 * Checks the CSV that maps each page to the files and source lines on it, built from printed
 * lines, a page size and a function that names a file by its index, and checks how its fields are
 * quoted.
 */
#include "exhibit/page_map.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velloran::exhibit {
namespace {

TEST(PageMap, OneRowPerFileRunOnEachPage) {
    // Pages of three lines: a.c lines 1, 2, 4; b.c line 7 printed on two lines that
    // straddle the page break; c.c line 1.
    const std::vector<layout::PrintedLine> lines{
        {"x", 0, 1}, {"y", 0, 2}, {"z", 0, 4}, {"b1", 1, 7}, {"b2", 1, 7}, {"c", 2, 1}};
    const std::vector<std::string> names{"a.c", "src/b.c", "c.c"};
    EXPECT_EQ(page_map_csv(lines, 3, [&](std::uint32_t i) { return names[i]; }),
              "page,file,first_line,last_line\n"
              "1,a.c,1,4\n"
              "2,src/b.c,7,7\n"
              "2,c.c,1,1\n");
}

TEST(PageMap, LineContinuedOnTheNextPageStandsOnBoth) {
    const std::vector<layout::PrintedLine> lines{{"a", 0, 5}, {"b", 0, 6}, {"c", 0, 6}};
    EXPECT_EQ(page_map_csv(lines, 2, [](std::uint32_t) { return std::string("f.c"); }),
              "page,file,first_line,last_line\n1,f.c,5,6\n2,f.c,6,6\n");
}

// A comma, a quote or a line break puts the field in quotes, and quotes inside it are doubled.
TEST(PageMap, QuotesNamesThatNeedIt) {
    EXPECT_EQ(csv_field("plain/name.c"), "plain/name.c");
    EXPECT_EQ(csv_field("a,b.c"), "\"a,b.c\"");
    EXPECT_EQ(csv_field("say \"hi\".c"), "\"say \"\"hi\"\".c\"");
    EXPECT_EQ(csv_field("line\nend.c"), "\"line\nend.c\"");
}

}  // namespace
}  // namespace velloran::exhibit
