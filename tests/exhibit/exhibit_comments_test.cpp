// Whole-line comments leave the exhibit in every language the table knows, by each
// language's own syntax, and stay with keep_comments; code with a trailing comment is code.
// The report's program size counts each language's lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exhibit/exhibit_outcome.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// One small file in one language. In a.cc the six lines are three of comment, one blank and two of
// code, which gives 6 physical, 5 non-blank and 2 code; the line with a trailing comment counts as
// code.
struct CommentCase {
    const char* file;
    std::string text;
    std::vector<std::string> code;  // the printed lines without comments
    std::string size_line;          // the language's line of the program size
};

// Built on the first call and shared by both tests, so the sizes checked file by file are the same
// ones that are summed later. The Haskell text nests one block comment in another: ending it at
// the first -} would turn the rest of that line into code.
const std::vector<CommentCase>& comment_cases() {
    static const std::vector<CommentCase> cases{
        {.file = "a.cc",
         .text = "// header\n/* block\n   more */\nint x = 1; // trailing\n\nint y;\n",
         .code = {"int x = 1; // trailing", "int y;"},
         .size_line = "  C++: 6 physical, 5 non-blank, 2 code\n"},
        {.file = "b.py",
         .text = "# note\nx = 1  # trailing\n\n    # indented note\ny = 2\n",
         .code = {"x = 1  # trailing", "y = 2"},
         .size_line = "  Python: 5 physical, 4 non-blank, 2 code\n"},
        {.file = "c.lua",
         .text = "-- note\n--[[ long\ncomment ]]\nlocal x = 1 -- trailing\n\nprint(x)\n",
         .code = {"local x = 1 -- trailing", "print(x)"},
         .size_line = "  Lua: 6 physical, 5 non-blank, 2 code\n"},
        {.file = "d.sql",
         .text = "-- note\n/* block */\nSELECT 1; -- trailing\n\nSELECT 2;\n",
         .code = {"SELECT 1; -- trailing", "SELECT 2;"},
         .size_line = "  SQL: 5 physical, 4 non-blank, 2 code\n"},
        {.file = "e.html",
         .text = "<!-- note -->\n<!--\n multi\n-->\n<p>hi</p> <!-- trailing -->\n\n<br>\n",
         .code = {"<p>hi</p> <!-- trailing -->", "<br>"},
         .size_line = "  HTML: 7 physical, 6 non-blank, 2 code\n"},
        {.file = "f.bat",
         .text = "REM note\nrem lower\n:: colons\n@echo off\n\necho hi\n",
         .code = {"@echo off", "echo hi"},
         .size_line = "  Batch: 6 physical, 5 non-blank, 2 code\n"},
        {.file = "g.hs",
         .text = "-- note\n{- outer {- inner -} still\n -}\nmain = print 1 -- trailing\n\nx = 2\n",
         .code = {"main = print 1 -- trailing", "x = 2"},
         .size_line = "  Haskell: 6 physical, 5 non-blank, 2 code\n"},
    };
    return cases;
}

// The file's non-blank lines as printed: every line is short, so one printed line each.
std::vector<std::string> non_blank_lines(const std::string& text) {
    // Indentation is kept, because kept comments are expected exactly as written. A line is added
    // when its line break is reached, so text after the last break would be lost; the case texts
    // therefore all end in one.
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
        line.clear();
    }
    return lines;
}

// Each case runs alone in its own folder, once per setting, so the printed lines can come from one
// file only.
TEST(ExhibitComments, WholeLineCommentsGoInEveryLanguageUnlessKept) {
    for (const bool keep_comments : {false, true}) {
        for (const CommentCase& c : comment_cases()) {
            SCOPED_TRACE(std::string(c.file) + (keep_comments ? " keeping comments" : ""));
            const testing::TempDir dir;
            dir.write(c.file, c.text);
            auto settings = testing::dry_run_settings(dir);
            settings.request.selection->keep_comments = keep_comments;
            const auto run = testing::run_exhibit(settings);
            // Kept comments are printed like code; blank lines always go.
            EXPECT_THAT(run.texts, ElementsAreArray(keep_comments ? non_blank_lines(c.text)
                                                                  : c.code));
            // Checked under both settings with the same numbers: keeping comments changes what is
            // printed, not what the report counts as code.
            EXPECT_THAT(run.report, HasSubstr(c.size_line));
        }
    }
}

// Puts all the cases in one project, where the line of each language must be the same as when its
// file stood alone. A language added to the table also changes the totals below.
TEST(ExhibitComments, ProgramSizeHasALinePerLanguageAndTheirSum) {
    const testing::TempDir dir;
    for (const CommentCase& c : comment_cases()) dir.write(c.file, c.text);
    const auto run = testing::run_exhibit(testing::dry_run_settings(dir));
    for (const CommentCase& c : comment_cases()) EXPECT_THAT(run.report, HasSubstr(c.size_line));
    // The sums over the table: 6+5+6+5+7+6+6 = 41 physical, 5+4+5+4+6+5+5 = 34 non-blank, and
    // seven times 2 = 14 code.
    EXPECT_THAT(run.report, HasSubstr("  In all: 41 physical, 34 non-blank, 14 code\n"));
}

}  // namespace
}  // namespace velloran
