/*
 * Checks how a list of numbers is written as ranges, through a table of inputs, limits and
 * expected texts.
 */
#include "text/number_ranges.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velloran::text {
namespace {

// The limit counts ranges, not numbers: with a limit of 1, the run 1 to 10 fits whole and the
// stray 20 becomes the ellipsis. The last case ends at UINT64_MAX, where adding one to find the
// next neighbour would wrap to 0.
TEST(NumberRanges, JoinsRunsOfNumbersIntoRanges) {
    const struct {
        const char* name;
        std::vector<std::uint64_t> numbers;
        std::size_t most_ranges;
        std::string text;
    } cases[] = {
        {"none", {}, 10, ""},
        {"one number", {7}, 10, "7"},
        {"two neighbours", {7, 8}, 10, "7-8"},
        {"runs and strays", {3, 4, 5, 9, 12, 13, 14}, 10, "3-5, 9, 12-14"},
        {"repeats count once", {3, 3, 4, 4, 4, 9, 9}, 10, "3-4, 9"},
        {"any order", {14, 3, 9, 5, 13, 4, 12}, 10, "3-5, 9, 12-14"},
        {"as many ranges as allowed", {1, 3, 5}, 3, "1, 3, 5"},
        {"more ranges than allowed", {1, 3, 5, 7}, 3, "1, 3, 5, …"},
        {"a long run is one range", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20}, 1, "1-10, …"},
        {"no ranges allowed", {1}, 0, "…"},
        {"the largest numbers", {UINT64_MAX - 1, UINT64_MAX}, 10,
         "18446744073709551614-18446744073709551615"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_ranges(c.numbers, c.most_ranges), c.text) << c.name;
    }
}

}  // namespace
}  // namespace velloran::text
