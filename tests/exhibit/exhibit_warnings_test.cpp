// What the exhibit warns of: a licence or copyright notice at a file's top, and personal data
// or secrets on the pages it prints, one warning per file and kind naming the pages and lines;
// never what the cut leaves off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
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
        // An entry whose number lies outside 1 to `count` changes nothing, and of two entries for
        // one number the later wins, since the scan does not stop at a match.
        for (const auto& [number, replacement] : lines) {
            if (number == i) line = replacement;
        }
        // The line end is added here, so a replacement is given without one: count 3 with {2, "x"}
        // on the name "a" gives "int a1;", "x" and "int a3;", each ended.
        text += line + "\n";
    }
    return text;
}

// `text` at each line number from `first` to `last`, `step` apart.
std::vector<std::pair<int, std::string>> at_lines(int first, int last, int step,
                                                  const std::string& text) {
    std::vector<std::pair<int, std::string>> lines;
    // Both ends are included, so 40 to 110 by 1 gives 71 entries and 2 to 40 by 2 gives 20. The
    // step must be positive for the loop to move towards `last`.
    for (int number = first; number <= last; number += step) lines.emplace_back(number, text);
    return lines;
}

// The report's lines that begin "Warning: ", each with its line end.
std::string warning_lines(const std::string& report) {
    std::istringstream lines(report);
    std::string warnings;
    for (std::string line; std::getline(lines, line);) {
        // std::getline drops the line end, so it is put back to let the expected strings be
        // written as they stand in the report. The lines keep the report's order.
        if (line.starts_with("Warning: ")) warnings += line + "\n";
    }
    return warnings;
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
    // The warning removes nothing: "int b;", the file's fifth line, must still be among the
    // sources.
    EXPECT_THAT(run.sources, ::testing::Contains("src/borrowed.c:5"));
}

TEST(ExhibitWarnings, PersonalDataOnThePagesIsNamedByPageFileAndLine) {
    const testing::TempDir dir;
    // a.c fills page 1 and the first 10 lines of page 2; b.c follows on page 2.
    dir.write("a.c", numbered_lines("a", 60, {{5, "char* mail = \"zhang.san@example.com\";"}}));
    dir.write("b.c", numbered_lines("b", 3, {{2, "long phone = 13812345678;"}}));
    const auto run = testing::run_exhibit(testing::dry_run_settings(dir));
    // One substring holds both warnings, so it also checks their order and that nothing stands
    // between them.
    EXPECT_THAT(run.report, HasSubstr("Warning: e-mail address on page 1: a.c line 5\n"
                                      "Warning: phone number on page 2: b.c line 2\n"));
}

TEST(ExhibitWarnings, PersonalDataIsOneWarningPerFileAndKind) {
    const std::string phone = "long phone = 13812345678;";
    const std::string mail = "char* mail = \"zhang.san@example.com\";";
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string warnings;
    } cases[] = {
        {.name = "many of one kind over pages",
         .files = {{"a.c", numbered_lines("a", 120, at_lines(40, 110, 1, phone))}},
         .warnings = "Warning: 71 phone numbers on pages 1-3: a.c lines 40-110\n"},
        {.name = "scattered lines, the list cut short",
         .files = {{"a.c", numbered_lines("a", 45, at_lines(2, 40, 2, phone))}},
         .warnings = "Warning: 20 phone numbers on page 1: a.c lines 2, 4, 6, 8, 10, 12, 14, 16, "
                     "18, 20, …\n"},
        {.name = "two in one line",
         .files = {{"a.c", numbered_lines("a", 3, {{2, "char* to = \"a@example.com, "
                                                       "b@example.com\";"}})}},
         .warnings = "Warning: 2 e-mail addresses on page 1: a.c line 2\n"},
        {.name = "two kinds in one file, by kind",
         .files = {{"a.c", numbered_lines("a", 80, {{3, phone}, {4, phone}, {70, mail}})}},
         .warnings = "Warning: e-mail address on page 2: a.c line 70\n"
                     "Warning: 2 phone numbers on page 1: a.c lines 3-4\n"},
        {.name = "two files",
         .files = {{"a.c", numbered_lines("a", 95, {{55, phone}, {60, phone}})},
                   {"b.c", numbered_lines("b", 10, {{1, phone}, {9, phone}})}},
         .warnings = "Warning: 2 phone numbers on page 2: a.c lines 55, 60\n"
                     "Warning: 2 phone numbers on pages 2-3: b.c lines 1, 9\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory for each case keeps the a.c and b.c of one case out of the next one's
        // exhibit.
        const testing::TempDir dir;
        for (const auto& [name, text] : c.files) dir.write(name, text);
        const auto run = testing::run_exhibit(testing::dry_run_settings(dir));
        // The full list is compared, so an extra warning, a missing one or another order fails the
        // case.
        EXPECT_EQ(warning_lines(run.report), c.warnings);
    }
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
