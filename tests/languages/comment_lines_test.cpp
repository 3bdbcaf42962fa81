#include "languages/comment_lines.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "languages/language_table.hpp"

namespace velloran::selection {

// Names in failure messages rather than bytes; found by argument-dependent lookup, so
// outside the unnamed namespace.
void PrintTo(languages::LineKind kind, std::ostream* out) {
    constexpr std::string_view names[] = {"blank", "comment", "code"};
    *out << names[static_cast<std::size_t>(kind)];
}

namespace {

constexpr auto blank = languages::LineKind::blank;
constexpr auto comment = languages::LineKind::comment;
constexpr auto code = languages::LineKind::code;

struct FileCase {
    std::string name;
    std::string_view file_name;  // chooses the language
    std::string_view text;       // lines separated by '\n'
    std::vector<languages::LineKind> kinds;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

std::vector<languages::LineKind> classify_lines(const languages::Language& language, std::string_view text) {
    languages::CommentLines classifier(language);
    std::vector<languages::LineKind> kinds;
    while (true) {
        const auto end = text.find('\n');
        kinds.push_back(classifier.classify(text.substr(0, end)));
        if (end == std::string_view::npos) return kinds;
        text.remove_prefix(end + 1);
    }
}

class CommentLinesTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(CommentLinesTest, ClassifiesEveryLine) {
    const FileCase& c = GetParam();
    const languages::Language* language = languages::find_language(c.file_name);
    ASSERT_NE(language, nullptr) << c.file_name;
    EXPECT_EQ(classify_lines(*language, c.text), c.kinds);
}

INSTANTIATE_TEST_SUITE_P(
    LineComments, CommentLinesTest,
    ::testing::Values(
        FileCase{.name = "WholeLineIndentedAndTrailing", .file_name = "a.c",
                 .text = "int a;\n// note\n    // indented\nint b; // trailing\n",
                 .kinds = {code, comment, comment, code, blank}},
        FileCase{.name = "AfterAByteOrderMark", .file_name = "a.c",
                 .text = "\xEF\xBB\xBF// header\nint a;", .kinds = {comment, code}},
        FileCase{.name = "WhiteSpaceOnly", .file_name = "a.c", .text = "   \t \n\t\r",
                 .kinds = {blank, blank}},
        FileCase{.name = "PythonHashAndDocstring", .file_name = "a.py",
                 .text = "def f():\n    \"\"\"Docstrings are code.\"\"\"\n    # note\n"
                         "    return 1  # trailing",
                 .kinds = {code, code, comment, code}},
        FileCase{.name = "ShellShebang", .file_name = "run.sh", .text = "#!/bin/sh\necho 1 # t",
                 .kinds = {comment, code}},
        FileCase{.name = "SqlDashes", .file_name = "q.sql", .text = "-- c\nselect 1; -- t",
                 .kinds = {comment, code}},
        FileCase{.name = "BatchRemAndColons", .file_name = "build.bat",
                 .text = "@echo off\nREM c\n@rem c\n:: c\nrem\nremark x\necho 1",
                 .kinds = {code, comment, comment, comment, comment, code, code}},
        FileCase{.name = "VisualBasicQuoteAndRem", .file_name = "m.vb",
                 .text = "' c\nRem c\nDim x ' t", .kinds = {comment, comment, code}},
        FileCase{.name = "IniSemicolonAndHash", .file_name = "a.ini", .text = "; c\n# c\nx=1",
                 .kinds = {comment, comment, code}},
        FileCase{.name = "JsonHasNone", .file_name = "a.json", .text = "{\n  \"a\": \"//\"\n}",
                 .kinds = {code, code, code}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    BlockComments, CommentLinesTest,
    ::testing::Values(
        FileCase{.name = "LinesOfABlockIndentedOrNot", .file_name = "a.c",
                 .text = "/* one */\n/*\n * inside\n   indented\n*/\nint a;",
                 .kinds = {comment, comment, comment, comment, comment, code}},
        FileCase{.name = "BlankLineInsideABlock", .file_name = "a.c", .text = "/*\n\n*/",
                 .kinds = {comment, blank, comment}},
        FileCase{.name = "CodeAfterTheClose", .file_name = "a.c", .text = "/* a\n b */ int x;",
                 .kinds = {comment, code}},
        FileCase{.name = "CommentAfterTheClose", .file_name = "a.c",
                 .text = "/* a\n*/ // more\n/* b\n*/ /* c */",
                 .kinds = {comment, comment, comment, comment}},
        FileCase{.name = "CodeBeforeTheOpening", .file_name = "a.c",
                 .text = "int x; /* start\n still\n end */", .kinds = {code, comment, comment}},
        FileCase{.name = "CodeBetweenTwoBlocks", .file_name = "a.c",
                 .text = "/* a */ int x; /* b */",
                 .kinds = {code}},
        FileCase{.name = "OpeningWithOnlyCommentAfter", .file_name = "a.c",
                 .text = "/* a */ /* b\n c */", .kinds = {comment, comment}},
        FileCase{.name = "CDoesNotNest", .file_name = "a.c", .text = "/* a /* b */ int x;",
                 .kinds = {code}},
        FileCase{.name = "RustNests", .file_name = "main.rs",
                 .text = "/* outer /* inner */ still\n */\nfn main() {}",
                 .kinds = {comment, comment, code}},
        FileCase{.name = "RustNestsSeveralOnOneLine", .file_name = "main.rs",
                 .text = "/* /* /* a */ b */ c\n */ fn x() {}\n/*/**/*/ fn main() {}",
                 .kinds = {comment, code, code}},
        FileCase{.name = "HaskellNests", .file_name = "Main.hs",
                 .text = "{- a {- b -} still -}\nmain = 1 -- t\n-- c",
                 .kinds = {comment, code, comment}},
        FileCase{.name = "OcamlNests", .file_name = "a.ml", .text = "(* a (* b *) c *)\nlet x = 1",
                 .kinds = {comment, code}},
        FileCase{.name = "HtmlMarkup", .file_name = "index.html",
                 .text = "<!-- a -->\n<p>x</p>\n<!--\n<p>hidden</p>\n-->\n<p>y</p> <!-- t -->",
                 .kinds = {comment, code, comment, comment, comment, code}},
        FileCase{.name = "VueTemplateAndScript", .file_name = "App.vue",
                 .text = "<template>\n  <!-- c -->\n</template>\n<script>\n// c\n</script>",
                 .kinds = {code, comment, code, code, comment, code}},
        FileCase{.name = "ScssBothKinds", .file_name = "a.scss", .text = "// c\n/* c */\na { }",
                 .kinds = {comment, comment, code}},
        FileCase{.name = "CmakeBracket", .file_name = "CMakeLists.txt",
                 .text = "#[[ block\n]]\nset(x 1) # t", .kinds = {comment, comment, code}},
        FileCase{.name = "PowerShellBlock", .file_name = "a.ps1",
                 .text = "<#\n c\n#>\nWrite-Host 1",
                 .kinds = {comment, comment, comment, code}},
        FileCase{.name = "LuaLongBrackets", .file_name = "a.lua",
                 .text = "--[[ block\n still ]]\nlocal x = 1 -- t\n---[[ a line comment\n"
                         "print(x)\n--[==[ level two\n]==]",
                 .kinds = {comment, comment, code, comment, code, comment, comment}},
        FileCase{.name = "DelphiDirectivesAreCode", .file_name = "a.pas",
                 .text = "{$R *.res}\n{ c }\n(* c *)\n(*$I x.inc*)\n// c\nbegin end.",
                 .kinds = {code, comment, comment, code, comment, code}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Strings, CommentLinesTest,
    ::testing::Values(
        FileCase{.name = "MarkerInAString", .file_name = "a.c",
                 .text = "char* p = \"/*\";\nint x;", .kinds = {code, code}},
        FileCase{.name = "GlobInAString", .file_name = "gulpfile.js",
                 .text = "src('src/**/*.js');\nbuild();", .kinds = {code, code}},
        FileCase{.name = "EscapedQuote", .file_name = "a.java",
                 .text = "s = \"a\\\"/*\";\nx();", .kinds = {code, code}},
        FileCase{.name = "SqlHasNoEscapes", .file_name = "q.sql",
                 .text = "select 'C:\\' /* x\n y */", .kinds = {code, comment}},
        FileCase{.name = "UnclosedStringEndsWithTheLine", .file_name = "a.js",
                 .text = "x = `abc /* not\ny();", .kinds = {code, code}},
        FileCase{.name = "LineStartingWithAString", .file_name = "a.js",
                 .text = "'use strict'; /* a\n*/", .kinds = {code, comment}},
        FileCase{.name = "CommentMarkerAfterAString", .file_name = "a.ts",
                 .text = "f(\"a\"); /* b\n*/", .kinds = {code, comment}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    SpecialRules, CommentLinesTest,
    ::testing::Values(
        FileCase{.name = "CobolColumnSeven", .file_name = "PAY.cbl",
                 .text = "000100 IDENTIFICATION DIVISION.\n      * comment\n000300/ new page\n"
                         "       *> floating comment\n       MOVE A TO B. *> trailing",
                 .kinds = {code, comment, comment, comment, code}},
        FileCase{.name = "FortranFixedForm", .file_name = "solve.f",
                 .text = "C comment\nc lower\n* star\n! bang\n      X = 1 ! trailing\n"
                         "     &  + 2\n      ! indented",
                 .kinds = {comment, comment, comment, comment, code, code, comment}},
        FileCase{.name = "FortranFreeForm", .file_name = "solve.f90",
                 .text = "! c\n  x = 1 ! t\ncall solve()", .kinds = {comment, code, code}},
        FileCase{.name = "RubyBeginEnd", .file_name = "a.rb",
                 .text = "=begin\nputs 'inside'\n=end\nputs 1 # t\n# c",
                 .kinds = {comment, comment, comment, code, comment}},
        FileCase{.name = "PerlPod", .file_name = "a.pl",
                 .text = "=head1 NAME\ntext\n=cut\nmy $x\n  = 1;",
                 .kinds = {comment, comment, comment, code, code}},
        FileCase{.name = "MatlabBlock", .file_name = "a.mlx",
                 .text = "%{\nx = 1\n%}\ny = 2 % t\n% c",
                 .kinds = {comment, comment, comment, code, comment}},
        FileCase{.name = "LiterateHaskell", .file_name = "Main.lhs",
                 .text = "Text about it.\n> main = print 1\n>\n\\begin{code}\nf = 2\n-- c\n"
                         "\\end{code}\nMore.",
                 .kinds = {comment, code, blank, comment, code, comment, comment, comment}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran::selection
