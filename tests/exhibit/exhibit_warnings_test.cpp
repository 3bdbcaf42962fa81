// What the exhibit warns of: a licence or copyright notice at a file's top, and personal data
// or secrets on the pages it prints, by page, file and line; never what the cut leaves off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exhibit/exhibit_outcome.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// `count` lines "int <name>1;" to "int <name><count>;", with `lines` put in at their numbers.
std::string numbered_lines(const std::string& name, int count,
                           const std::vector<std::pair<int, std::string>>& lines = {}) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        std::string line = "int " + name + std::to_string(i) + ";";
        for (const auto& [number, replacement] : lines) {
            if (number == i) line = replacement;
        }
        text += line + "\n";
    }
    return text;
}

TEST(ExhibitWarnings, ANoticeAtTheTopIsNamedWithItsFirstLine) {
    const testing::TempDir dir;
    dir.write("main.c", "int main() { return 0; }\n");
    dir.write("src/borrowed.c",
              "/*\n * Copyright (c) 2015 Someone Else\n * All rights reserved.\n */\nint b;\n");
    const auto run = testing::run_exhibit(testing::dry_run_settings(dir));
    EXPECT_THAT(run.report,
                HasSubstr("Warning: a licence or copyright notice in src/borrowed.c: \"Copyright "
                          "(c) 2015 Someone Else\" (someone else's code? left in)\n"));
    EXPECT_THAT(run.sources, ::testing::Contains("src/borrowed.c:5"));
}

TEST(ExhibitWarnings, PersonalDataOnThePagesIsNamedByPageFileAndLine) {
    const testing::TempDir dir;
    // a.c fills page 1 and the first 10 lines of page 2; b.c follows on page 2.
    dir.write("a.c", numbered_lines("a", 60, {{5, "char* mail = \"zhang.san@example.com\";"}}));
    dir.write("b.c", numbered_lines("b", 3, {{2, "long phone = 13812345678;"}}));
    const auto run = testing::run_exhibit(testing::dry_run_settings(dir));
    EXPECT_THAT(run.report, HasSubstr("Warning: e-mail address on page 1: a.c line 5\n"
                                      "Warning: phone number on page 2: b.c line 2\n"));
}

TEST(ExhibitWarnings, ASecretInTheCutMiddleIsNotOnThePagesAndNotNamed) {
    const testing::TempDir dir;
    // 4000 printed lines: lines 1501-2500 are cut, the rest stand on pages 1-30 and 31-60.
    dir.write("big.c", numbered_lines("v", 4000,
                                      {{2000, "char* password = \"hunter22\";"},
                                       {3990, "char* api_password = \"s3cret-99\";"}}));
    const auto run = testing::run_exhibit(testing::dry_run_settings(dir));
    EXPECT_THAT(run.report, HasSubstr("The exhibit: 60 pages: printed lines 1-1500"));
    EXPECT_THAT(run.report, Not(HasSubstr("big.c line 2000")));
    EXPECT_THAT(run.report, HasSubstr("Warning: password or secret on page 60: big.c line 3990\n"));
}

}  // namespace
}  // namespace velloran
