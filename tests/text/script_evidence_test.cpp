#include "text/script_evidence.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velloran::text {
namespace {

TEST(ScriptEvidence, ReadsAsEastAsianWhenThreeInFourNonAsciiCharactersAre) {
    const struct {
        std::string utf8;
        bool east_asian;
    } cases[] = {
        {"", false},
        {"plain ASCII", false},
        {"// 中文注释", true},
        {"printf(\"你好，世界\");", true},
        {"“引号”①℃", true},
        {"中文注é", true},  // three in four
        {"中文é", false},   // two in three
        {"Größe café", false},
    };
    for (const auto& c : cases) EXPECT_EQ(reads_as_east_asian(c.utf8), c.east_asian) << c.utf8;
}

TEST(ScriptEvidence, LooksWesternWhenHalfTheHighBytesStandAlone) {
    const struct {
        std::string bytes;
        bool western;
    } cases[] = {
        {"plain ASCII", false},
        {"caf\xE9", true},
        {"\xE9t\xE9", true},
        {"Gr\xF6\xDF" "e", false},  // two side by side
        {"Gr\xF6\xDF" "e caf\xE9 na\xEFve", true},  // two of four alone
        {"// \xD6\xD0\xCE\xC4\xD7\xA2\xCA\xCD", false},  // 中文注释 in GBK
        {"\xA5\x5C", true},  // one Big5 character with an ASCII second byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(looks_western(c.bytes), c.western) << ::testing::PrintToString(c.bytes);
    }
}

}  // namespace
}  // namespace velloran::text
