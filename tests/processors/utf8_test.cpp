/*
 * Checks the helpers that work on UTF-8 held in memory: finding the first malformed sequence,
 * counting characters and cutting a text after a number of characters. The first reports a byte
 * offset or nothing, while the other two measure in characters and take no part in validation.
 */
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
    // The length is passed explicitly, since a literal alone would end at its first NUL and repeat
    // the empty case.
    EXPECT_FALSE(find_malformation(std::string("\0\0", 2)));
}

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(character_count(""), 0u);
    EXPECT_EQ(character_count("abc"), 3u);
    EXPECT_EQ(character_count("\xC3\xA9t\xC3\xA9"), 3u);            // été
    EXPECT_EQ(character_count("\xE4\xB8\xAD\xF0\x9F\x98\x80"), 2u);  // 中😀
    // Malformed text: a byte that starts no valid sequence counts once, a stray
    // continuation byte not at all.
    EXPECT_EQ(character_count("\xFF\xC3"), 2u);
    EXPECT_EQ(character_count("\x80\x80"), 0u);
}

TEST(Utf8, FirstCharactersNeverCutsASequence) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80z";  // aé中😀z
    EXPECT_EQ(first_characters(text, 0), "");
    EXPECT_EQ(first_characters(text, 1), "a");
    EXPECT_EQ(first_characters(text, 2), "a\xC3\xA9");
    // Three characters are 1 + 2 + 3 = 6 bytes here. A count beyond the five characters present
    // returns the whole text.
    EXPECT_EQ(first_characters(text, 3), "a\xC3\xA9\xE4\xB8\xAD");
    EXPECT_EQ(first_characters(text, 4), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(first_characters(text, 5), text);
    EXPECT_EQ(first_characters(text, 99), text);
}

}  // namespace
}  // namespace velloran::utf8
