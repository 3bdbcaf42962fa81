#include "text/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velloran::utf8 {
namespace {

TEST(Utf8, ReportsTheOffsetOfTheFirstFaultySequence) {
    const struct {
        std::string text;
        std::size_t offset;
    } cases[] = {
        {"\xC3\xA9x\x80", 3},
        {"\xE4\xB8\xAD\xE4\xB8", 3},
        {"a\xED\xA0\x80", 1},
        {"ab\xF4\x90\x80\x80", 2},
        {"\xF0\x9F\x98\x80\xC0\x80", 4},
    };
    for (const auto& c : cases) {
        const auto fault = find_malformation(c.text);
        ASSERT_TRUE(fault) << ::testing::PrintToString(c.text);
        EXPECT_EQ(fault->offset, c.offset) << ::testing::PrintToString(c.text);
    }
}

TEST(Utf8, AcceptsTheEmptyTextAndNul) {
    EXPECT_FALSE(find_malformation(""));
    EXPECT_FALSE(find_malformation(std::string("\0\0", 2)));
}

}  // namespace
}  // namespace velloran::utf8
