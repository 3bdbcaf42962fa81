/*
 * Checks how CommentLines sorts source lines into blank, comment and code. Tables of small texts
 * feed one parameterised test, which picks the language by file name and classifies line after
 * line, so that an open block or string carries over to the next line. The second half runs two
 * classifiers side by side in every language of the table, one given whole lines and the other the
 * same lines cut into pieces. After each line their kinds, their carried state and their answers
 * to a short probe text have to agree; the texts of the first half are used again there.
 */
#include "languages/comment_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "languages/language_table.hpp"

namespace velloran::selection {

// Names in failure messages rather than bytes; found by argument-dependent lookup, so
// outside the unnamed namespace.
void PrintTo(languages::LineKind kind, std::ostream* out) {
    // Indexed by the enumerator's value, so the names have to stand in the order in which LineKind
    // declares its kinds.
    constexpr std::string_view names[] = {"blank", "comment", "code"};
    *out << names[static_cast<std::size_t>(kind)];
}

namespace {

// Short names, so that a case's kinds can be read against the lines of its text one by one.
constexpr auto blank = languages::LineKind::blank;
constexpr auto comment = languages::LineKind::comment;
constexpr auto code = languages::LineKind::code;

// One text and the kind expected for each of its lines. The views point to string literals, which
// live as long as the program.
struct FileCase {
    // Becomes part of the test's name, so it has to be unique within its table and made of letters
    // and digits.
    std::string name;
    std::string_view file_name;  // chooses the language
    std::string_view text;       // lines separated by '\n'
    // As many kinds as lines_of() gives lines: a text that ends in a newline needs one more,
    // blank, for the empty line after it.
    std::vector<languages::LineKind> kinds;
};

// Makes a failure show the case's name instead of a dump of its fields.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

// Splits at each newline and keeps empty lines, the last one included: "a\n" gives "a" and an
// empty line, and an empty text gives one empty line. The views point into the text given, which
// has to outlive them.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const auto end = text.find('\n');
        // On the last line end is npos, and substr() then takes all that is left.
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

// A copy of the classifier, so that a classifier's state can be read by the lines after it.
std::vector<languages::LineKind> classify_lines(languages::CommentLines classifier,
                                                std::string_view text) {
    // The lines have to go through in order, since the kind of a line can depend on a block or
    // string opened before it.
    std::vector<languages::LineKind> kinds;
    for (const std::string_view line : lines_of(text)) kinds.push_back(classifier.classify(line));
    return kinds;
}

class CommentLinesTest : public ::testing::TestWithParam<FileCase> {};

// Each text starts with a fresh classifier, so no case depends on another. Comparing the whole
// vectors also catches a wrong number of lines.
TEST_P(CommentLinesTest, ClassifiesEveryLine) {
    const FileCase& c = GetParam();
    const languages::Language* language = languages::find_language(c.file_name);
    // Stops the test here for a file name that no language claims, as the pointer is read on the
    // next line.
    ASSERT_NE(language, nullptr) << c.file_name;
    EXPECT_EQ(classify_lines(languages::CommentLines(*language), c.text), c.kinds);
}

// A line with code and a trailing comment counts as code. In the batch case a bare rem is a
// comment while remark x is code, so the word has to end after its three letters. The byte order
// mark before a comment counts neither as code nor as white space that hides the marker.
const FileCase line_comments_cases[] = {
    FileCase{.name = "WholeLineIndentedAndTrailing", .file_name = "a.c",
             .text = "int a;\n// note\n    // indented\nint b; // trailing\n",
             .kinds = {code, comment, comment, code, blank}},
    FileCase{.name = "AfterAByteOrderMark", .file_name = "a.c",
             .text = "\xEF\xBB\xBF// header\nint a;", .kinds = {comment, code}},
    FileCase{.name = "WhiteSpaceOnly", .file_name = "a.c", .text = "   \t \n\t\r",
             .kinds = {blank, blank}},
    FileCase{.name = "PythonHashAndDocstring", .file_name = "a.py",
             .text = "def f():\n    \"\"\"Docstrings are documentation.\"\"\"\n    # note\n"
                     "    return 1  # trailing",
             .kinds = {code, comment, comment, code}},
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
             .kinds = {code, code, code}}};
// The case's own name replaces the running number in the test's name, so a failure can be found in
// the table.
INSTANTIATE_TEST_SUITE_P(LineComments, CommentLinesTest, ::testing::ValuesIn(line_comments_cases),
                         [](const auto& info) { return info.param.name; });

// A line is code as soon as something stands outside the blocks, and an empty line stays blank
// even inside one. In C the first close ends the block, so int x after it is code. In Rust closes
// are counted: the first line of the case with several blocks opens three and closes two, so the
// close on its second line is the one that lets fn x() count as code. In Lua three dashes before
// the brackets make a plain line comment, and the line after it is code.
const FileCase block_comments_cases[] = {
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
             .kinds = {code, comment, comment, code, comment, code}}};
// The suites share one test body; a new table needs a line like this one, or its cases are not run
// by CommentLinesTest.
INSTANTIATE_TEST_SUITE_P(BlockComments, CommentLinesTest, ::testing::ValuesIn(block_comments_cases),
                         [](const auto& info) { return info.param.name; });

// A marker inside a string opens nothing, and it is the line after it that shows this: had the C
// case opened a block, int x would come out as a comment. In the SQL case the backslash is an
// ordinary character, so the quote after it closes the string and the block behind it is real.
// With an escape there, the second line would not be a comment.
const FileCase strings_cases[] = {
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
             .text = "f(\"a\"); /* b\n*/", .kinds = {code, comment}}};
INSTANTIATE_TEST_SUITE_P(Strings, CommentLinesTest, ::testing::ValuesIn(strings_cases),
                         [](const auto& info) { return info.param.name; });

// Here the place of a character decides. In COBOL a star or slash after six characters makes the
// line a comment; in fixed-form Fortran a C, c, star or exclamation mark in the first column does.
// Perl's documentation starts with an equals sign at the start of the line, so the indented one in
// the last line is code. In literate Haskell plain text is the comment, a lone > is blank, and the
// lines that begin and end a code section are comments themselves.
const FileCase special_rules_cases[] = {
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
             .kinds = {comment, code, blank, comment, code, comment, comment, comment}}};
// Indented lines and line starts are part of these texts, so their leading spaces must survive any
// reformatting of the table.
INSTANTIATE_TEST_SUITE_P(SpecialRules, CommentLinesTest, ::testing::ValuesIn(special_rules_cases),
                         [](const auto& info) { return info.param.name; });

// Strings over lines: their lines are code, whatever markers they hold, and a comment after
// the close is one again. Python's docstrings are the exception: documentation, so comments.
const FileCase multi_line_strings_cases[] = {
    FileCase{.name = "PythonStringAssignedIsCode", .file_name = "a.py",
             .text = "x = \"\"\"\n# not a comment\n/* nor this\n\"\"\"\n# comment",
             .kinds = {code, code, code, code, comment}},
    FileCase{.name = "PythonModuleDocstring", .file_name = "a.py",
             .text = "\"\"\"Module doc.\n\n# still doc\n\"\"\"\nimport os",
             .kinds = {comment, blank, comment, comment, code}},
    FileCase{.name = "PythonDocstringWithAPrefixAndAStringPassed", .file_name = "a.py",
             .text = "def f():\n    r'''Raw doc.'''\n    return dedent(\n        \"\"\"\n"
                     "        # text\n        \"\"\")",
             .kinds = {code, comment, code, code, code, code}},
    FileCase{.name = "PythonContinuedLineIsNoDocstring", .file_name = "BUILD",
             .text = "x = \\\n    \"\"\"text\n    more\"\"\"\n\"\"\"doc\"\"\"",
             .kinds = {code, code, code, comment}},
    FileCase{.name = "PythonCodeAfterADocstringCloses", .file_name = "a.pyx",
             .text = "\"\"\"a\nb\"\"\"; x = 1\n'''c''' # t",
             .kinds = {comment, code, comment}},
    FileCase{.name = "TemplateLiteral", .file_name = "a.js",
             .text = "const s = `\n// not a comment\n/* nor\n`; // after\n/* real\n*/",
             .kinds = {code, code, code, code, comment, comment}},
    FileCase{.name = "CppRawString", .file_name = "a.cpp",
             .text = "auto s = R\"sql(\n-- x */ /* y\n)\" still\n)sql\"; // done\n// real\n"
                     "auto t = u8R\"(a)\"; /* c\n*/",
             .kinds = {code, code, code, code, comment, code, comment}},
    FileCase{.name = "RustRawStringsCharactersAndLifetimes", .file_name = "main.rs",
             .text = "let s = r#\"\n// \" not closed by a lone quote\n\"#;\nlet c = '\"'; // t\n"
                     "// comment\nfn f<'a>(x: &'a str) {} /* c\n*/\nlet t = \"a\n// text\";",
             .kinds = {code, code, code, code, comment, code, comment, code, code}},
    FileCase{.name = "GoRawString", .file_name = "a.go",
             .text = "q := `\n// text\n/* text`\n// comment",
             .kinds = {code, code, code, comment}},
    FileCase{.name = "CSharpVerbatimAndRaw", .file_name = "a.cs",
             .text = "var a = @\"\n// text \"\"quoted\"\"\n\";\n"
                     "var b = \"\"\"\"\n  /* \"\"\" still\n  \"\"\"\";\n// comment",
             .kinds = {code, code, code, code, code, code, comment}},
    FileCase{.name = "JavaTextBlock", .file_name = "A.java",
             .text = "String s = \"\"\"\n    // text \\\"\"\" still\n    \"\"\";\n// comment",
             .kinds = {code, code, code, comment}},
    FileCase{.name = "KotlinRawStringAndNestedBlock", .file_name = "a.kt",
             .text = "val s = \"\"\"\n// text\\\"\"\"\n/* a /* b */ c\n*/\nval x = 1",
             .kinds = {code, code, comment, comment, code}},
    FileCase{.name = "SwiftRawMultiLineString", .file_name = "a.swift",
             .text = "let s = #\"\"\"\n// text \"\"\" not closed\n\"\"\"#\n/* a /* b */ c */\n// c",
             .kinds = {code, code, code, comment, comment}},
    FileCase{.name = "LuaLongString", .file_name = "a.lua",
             .text = "local s = [==[\n-- text ]] still\n]==]\n-- comment",
             .kinds = {code, code, code, comment}},
    FileCase{.name = "GroovyTripleQuotesInAJenkinsfile", .file_name = "Jenkinsfile",
             .text = "sh '''\n  # text\n'''\n// comment",
             .kinds = {code, code, code, comment}},
    FileCase{.name = "SqlStringOverLines", .file_name = "q.sql",
             .text = "insert into t values ('a\n-- text\nit''s');\n-- comment",
             .kinds = {code, code, code, comment}},
    FileCase{.name = "TomlMultiLineString", .file_name = "a.toml",
             .text = "s = \"\"\"\n# text\n\"\"\"\n# comment", .kinds = {code, code, code, comment}},
    FileCase{.name = "ZigStringLines", .file_name = "a.zig",
             .text = "const s =\n    \\\\// text\n    \\\\/* text\n;\n// comment",
             .kinds = {code, code, code, code, comment}},
    FileCase{.name = "DNestedBlocksAndRawString", .file_name = "a.d",
             .text = "/+ a /+ b +/ still\n+/\nauto s = r\"\n// text\";\n// c",
             .kinds = {comment, comment, code, code, comment}},
    FileCase{.name = "HaskellPrimesAndCharacters", .file_name = "Main.hs",
             .text = "foldl' f '\"' xs -- t\n{- a {- b -} c -}\n-- c",
             .kinds = {code, comment, comment}},
    FileCase{.name = "PowerShellHereString", .file_name = "a.ps1",
             .text = "$s = @\"\n# text\n\"@\n# comment", .kinds = {code, code, code, comment}}};
// The line after a string shows whether its end was found at the right place. In the C++ case the
// third line holds a parenthesis and a quote but not the tag sql, so the string goes on to the
// fourth. In the case of the BUILD file a backslash continues the assignment, so the triple quotes
// below it are a value and therefore code, while those of the last line stand alone and are
// documentation.
INSTANTIATE_TEST_SUITE_P(MultiLineStrings, CommentLinesTest,
                         ::testing::ValuesIn(multi_line_strings_cases),
                         [](const auto& info) { return info.param.name; });

// Here-documents: their lines are code up to the line of their word.
const FileCase heredocs_cases[] = {
    FileCase{.name = "ShellQuotedWord", .file_name = "a.sh",
             .text = "cat <<'EOF' > out # t\n# text\nDon't\nEOF\n# comment\necho 'a\n# text'",
             .kinds = {code, code, code, code, comment, code, code}},
    FileCase{.name = "ShellShiftIsNoHereDocument", .file_name = "a.sh",
             .text = "echo $((1 << 2))\n# comment", .kinds = {code, comment}},
    FileCase{.name = "RubySquigglyAndAppend", .file_name = "a.rb",
             .text = "list << item # append\nsql = <<~SQL\n  -- text\n  # text\nSQL\n# comment",
             .kinds = {code, code, code, code, code, comment}},
    FileCase{.name = "PhpHeredoc", .file_name = "a.php",
             .text = "$s = <<<EOT\n// text\n  EOT;\n// comment",
             .kinds = {code, code, code, comment}},
    FileCase{.name = "TerraformIndented", .file_name = "main.tf",
             .text = "policy = <<-EOT\n  # text\n  EOT\n# comment",
             .kinds = {code, code, code, comment}}};
// In the first shell case the apostrophe of Don't stands inside the here-document and opens no
// string, or the comment after EOF would be read as text. The shift in the arithmetic case and
// Ruby's append start no here-document, so the comments after them are still found. The Terraform
// case closes on an indented word.
INSTANTIATE_TEST_SUITE_P(Heredocs, CommentLinesTest, ::testing::ValuesIn(heredocs_cases),
                         [](const auto& info) { return info.param.name; });

// The template engines' own comments.
const FileCase templates_cases[] = {
    FileCase{.name = "Jinja", .file_name = "conf.j2",
             .text = "{# c #}\nport: {{ port }}\n{#\nc\n#}",
             .kinds = {comment, code, comment, comment, comment}},
    FileCase{.name = "ErbAndHtml", .file_name = "a.html.erb",
             .text = "<%# c %>\n<!-- c -->\n<%= x %>", .kinds = {comment, comment, code}},
    FileCase{.name = "Haml", .file_name = "a.haml", .text = "-# c\n/ c\n%p text",
             .kinds = {comment, comment, code}}};
// What a template prints is code, as in the line with the port and in the last ERB tag; the
// engine's comment tags and, in the ERB case, HTML's comments both count as comments.
INSTANTIATE_TEST_SUITE_P(Templates, CommentLinesTest, ::testing::ValuesIn(templates_cases),
                         [](const auto& info) { return info.param.name; });

// A line given in pieces classifies as the whole line does, and leaves the same state for the
// lines after it, in every language, wherever the pieces end: the texts of the cases above,
// lines whose markers, quotes and backslashes of every language's syntax lie across a piece's
// end, the line-start rules' lines, and all of them again behind a start long enough that
// the scan of markers reads them piece by piece.

std::string joined(std::initializer_list<std::string_view> parts) {
    // Copies the parts into a string of its own, so the result does not depend on how long the
    // viewed parts live.
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

// These lines go to every language, not just to the one whose syntax they show, and in this order
// within one text. Many leave a block or string open on purpose, so the lines after them are read
// in whatever state that leaves. The expected kinds are not written down: the classifier given
// whole lines supplies them.
const std::string_view marker_lines[] = {
    // Blocks opened, closed, nested and half written.
    "/* a */ b", "a /* b", " still", "*/ c", "/*/ x */", "/**/ /*", "*/", "/* /* */ x */ y",
    "<!-- a -- > b -->", "<!--", "-->", "(* a (* b *) c *)", "(*", "*)", "(*$I x.inc*)",
    "{$R *.res}", "{ c }", "{", "}", "{$", "{- a {- b -} c -}", "{-", "-}", "--[[ a ]] b",
    "--[[", "]]", "---[[ c", "--[==[ x", "]==] y", "<# a #>", "#>",
    // Line comments, strings and backslashes.
    "x // c", "x # c", "x -- c", "x ; c", "x % c", "x ' c", "x *> c", "x :: c", "x ! c",
    R"("a /* b" c)", R"('a\' /* b' c)", R"("\\" /* c */)", R"("\"" // x)", R"(`a\` //` b)",
    R"(x = "abc\)", R"("/*" '*/' `--[[`)", R"('it''s' -- c)", R"("a\\\" /* b)", R"(\"/* c */)",
    R"(""" /* """)", R"('"' /* c)", R"(\\\)", R"(x "\)", R"(*/ "\" */ " -->)",
    // Strings over lines: openings of every form, text with markers, closes, here-documents.
    R"(R"x( /* a)", R"()x" b)", R"(r##" // a)", R"("# x"## c)", R"(#""" /*)", R"("""# c)",
    "[=[ -- a", "]] ]=] x", R"("""" /* a)", R"("""" b)", R"(@" /* "" a)", R"(" c)",
    "`a /* ${`b`}", "` // c", "'''", R"(""")", "r'''", R"(  """ doc)", R"(u"""doc""" x)",
    "x = (", ")", "[", "]}", "x \\", R"(R"abcdefghijklmnopq(x)", "<<EOF", "cat <<- 'EOF' # c",
    "EOF", "  EOF;", "<<~EOS", "EOS", "<<<EOT", "EOT", "x << y", "a <<B", R"(<<"E F")", "@\"",
    "\"@", R"('"' /* c)", R"('\'' /* c)", "'a /* c", R"(b'"' // c)", R"(\\ // c)",
    R"('\u{1F600}' // c)", "q := `/*", R"(--[[ ")", R"(]] ")", R"(x"""y)", "'é' /* c",
    // The longest openings: a tag, a word, a level, a run and hashes of the most bytes read.
    R"(R"abcdefghijklmnop( x)", R"()abcdefghijklmnop" y)", "<<ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF", "[================[ a", "]================] b",
    R"("""""""""""""""" a)", R"(r################" a)", R"("################ b)",
    R"(<<- "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF" x)", R"('\u{10FFFF}' /* c)",
    // Characters of several bytes, cut only between characters.
    "中文 /* 注释 */ 代码", "/* é", "ü */ ö", "'字' // 注", "\"字/*\" ∗/",
    "", "   ", "\t\r\f\v",
};

// Lines the line-start rules settle, or leave to the scan of markers.
const std::string_view line_start_lines[] = {
    "=begin", "=end", "=pod x", "=head1 NAME", "=cut", "=encoding utf8", "%{", "%}", "REM x",
    "@rem", "rem", "remark x", "@REM\tx", "Rem", "\\begin{code}", "f = 2 -- c", "\\end{code}",
    "> main = 1", ">", ">   -- c", "      * cobol", "000100/ page", "C fortran", "c lower",
    "     & cont", "  ! x", "\xEF\xBB\xBF// after a byte order mark", "\xEF\xBB\xBF   x",
    "\xEF\xBB\xBF", "\xEF\xBB\xBF=begin", "\xEF\xBB\xBF> x",
};

// Lines built from the language table: each block's markers and each line marker, alone,
// in strings, behind escapes, nested, and followed by Pascal's `$`; each string form opened,
// closed, escaped and holding markers.
std::vector<std::string> lines_from_the_table() {
    // Languages share much of their syntax; the set keeps one copy of each line and puts them in a
    // fixed order.
    std::set<std::string> lines;
    for (const languages::Language& language : languages::languages()) {
        // The two lists run in parallel: the close at an index belongs to the open at the same
        // index. They start with the plain double quote, so a language without string forms has
        // one pair to combine with its markers too.
        std::vector<std::string_view> opens{"\""};
        std::vector<std::string_view> closes{"\""};
        for (const languages::StringForm& form : language.strings) {
            opens.push_back(form.open);
            closes.push_back(form.close);
            lines.insert(joined({form.open, " /* // -- # ", form.close, " x"}));
            // For double quotes this gives "\"" ". With escapes the third quote closes the string
            // and the last one opens another; without them the second quote closes it and the last
            // two make a pair. The line therefore ends in a different state under each rule.
            lines.insert(joined({form.open, "\\", form.close, form.close, " ", form.open}));
            // Leaves the string open at the end of the line, which matters for the forms that run
            // over several lines.
            lines.insert(joined({"x ", form.open}));
            lines.insert(joined({form.close, " /* c"}));
        }
        for (const languages::BlockComment& block : language.block_comments) {
            // The list of blocks ends at the first entry with an empty opening; the entries from
            // there on are unused.
            if (block.open.empty()) break;
            const std::string_view open = block.open;
            const std::string_view close = block.close;
            for (const std::string_view line :
                 {joined({open, " a ", close, " b"}), joined({open, "$x", close}), joined({open}),
                  joined({close}), joined({open, open, " ", close, " x ", close}),
                  joined({close, " x ", open})}) {
                // The set stores a copy, because the strings of the list are gone when the loop
                // ends.
                lines.emplace(line);
            }
            for (std::size_t i = 0; i < opens.size(); ++i) {
                const std::string_view q = opens[i];
                const std::string_view c = closes[i];
                lines.insert(joined({q, open, c, " ", open, " \\", c, " ", close, c, " x"}));
                lines.insert(joined({"x ", q, "\\", c, open, c, " ", open}));
            }
        }
        // Line markers are stored like the blocks: the first empty one ends the list.
        for (const std::string_view marker : language.line_comments) {
            if (marker.empty()) break;
            lines.insert(joined({marker, " c"}));
            for (std::size_t i = 0; i < opens.size(); ++i) {
                // For // and double quotes this is "//\"//" //. With escapes both markers in front
                // are inside the string and the last one starts the comment; without them the
                // comment starts at the second.
                lines.insert(
                    joined({opens[i], marker, "\\", closes[i], marker, closes[i], " ", marker}));
            }
        }
    }
    // Copied out of the set in its sorted order, so the texts are the same on each run.
    return {lines.begin(), lines.end()};
}

// Lines longer than the start the line-start rules read: long runs of white space, and each
// line-start line followed by more text, also behind a byte order mark.
std::vector<std::string> long_lines() {
    // A hundred spaces and seventy letters are the two lengths that carry a line past the bytes
    // the line-start rules look at.
    const std::string spaces(100, ' ');
    const std::string filler(70, 'f');
    // White space alone, white space with something behind it, and rule words after a long indent:
    // the kind of such a line is settled by bytes far from its start, or by there being none.
    std::vector<std::string> lines{spaces,
                                   joined({spaces, "x"}),
                                   joined({std::string(40, '\t'), "=begin"}),
                                   joined({std::string(30, ' '), "REM"}),
                                   joined({std::string(30, ' '), "%}"}),
                                   joined({"> ", spaces, "x"}),
                                   joined({"> ", spaces}),
                                   joined({"\xEF\xBB\xBF", spaces, "// c"}),
                                   joined({spaces, "/* a", spaces, "*/", spaces})};
    // Text behind the rule's word makes the line long without moving the word. Lines of the table
    // that begin with a byte order mark get a second one in the other variant.
    for (const std::string_view line : line_start_lines) {
        lines.push_back(joined({line, " ", filler}));
        lines.push_back(joined({"\xEF\xBB\xBF", line, " ", filler}));
    }
    return lines;
}

// Starts that push the rest of a line well past its first bytes: code, a string, white space
// and each of the language's blocks.
std::vector<std::string> long_starts(const languages::Language& language) {
    const std::string filler(70, 'f');
    // The four starts are 71, 73, 70 and 74 bytes long. With pieces of 7 bytes the text behind
    // them begins 1, 3, 0 and 4 bytes into a piece, so the same marker is cut at different places.
    std::vector<std::string> starts{joined({filler, " "}), joined({"\"", filler, "\" "}),
                                    std::string(70, ' '), joined({"a", std::string(73, ' ')})};
    for (const languages::BlockComment& block : language.block_comments) {
        if (block.open.empty()) break;
        // Each block is closed again within the start, so the line behind it is read outside that
        // block, unless one was still open from the line before.
        starts.push_back(joined({block.open, " ", filler, " ", block.close, " "}));
    }
    return starts;
}

// The lines as one text, then behind each long start, then between a start and a tail long
// enough that an opening which looks back at its prefix (`r#"`, `u8R"`) or reads far ahead
// (`<<"WORD"`) meets a piece's end far from the line's; the cases' texts.
std::vector<std::string> differential_texts(const languages::Language& language) {
    // The fixed lines come first, then those built from the table and the long ones. The table's
    // lines cover all languages, so each language also reads the markers of the others.
    std::vector<std::string> lines(std::begin(marker_lines), std::end(marker_lines));
    lines.insert(lines.end(), std::begin(line_start_lines), std::end(line_start_lines));
    std::ranges::copy(lines_from_the_table(), std::back_inserter(lines));
    std::ranges::copy(long_lines(), std::back_inserter(lines));
    // Puts all lines into one text, each between the same start and tail, so that the state one
    // line leaves is what the next one meets. The newline after the last line adds an empty line
    // at the end.
    const auto text_of = [&](std::string_view start, std::string_view tail) {
        std::string text;
        for (const std::string& line : lines) {
            text.append(start).append(line).append(tail).append("\n");
        }
        return text;
    };
    // The first text has the lines as they are; the next ones repeat them all behind one long
    // start each.
    std::vector<std::string> texts{text_of("", "")};
    for (const std::string& start : long_starts(language)) texts.push_back(text_of(start, ""));
    // Alone too, so that no quote of the lines before leaves a string open over it.
    const std::string start = std::string(30, 'g') + " ";
    // With 31 bytes in front and 61 behind, an opening in the line lies far from both ends.
    const std::string tail = " " + std::string(60, 't');
    texts.push_back(text_of(start, tail));
    // One text per line here, so each line is also read by a classifier in its starting state.
    for (const std::string& line : lines) texts.push_back(joined({start, line, tail}));
    using Cases = std::span<const FileCase>;
    // The tables have different lengths and so different array types; a span gives them one type
    // to loop over.
    for (const Cases cases :
         {Cases(line_comments_cases), Cases(block_comments_cases), Cases(strings_cases),
          Cases(special_rules_cases), Cases(multi_line_strings_cases), Cases(heredocs_cases),
          Cases(templates_cases)}) {
        // The expected kinds are left aside, since the texts are read here in languages they were
        // not written for.
        for (const FileCase& c : cases) texts.emplace_back(c.text);
    }
    return texts;
}

// Lines whose kinds tell which of the language's blocks is open and how deep, and whether
// literate Haskell is in a code section: "x" is code only outside blocks (and, in literate
// Haskell, inside a code section), and each close ends one level.
std::string state_probe(const languages::Language& language) {
    std::string probe = "x";
    for (const languages::BlockComment& block : language.block_comments) {
        if (block.open.empty()) break;
        // Two closes per block tell depths of nought, one, two and more apart.
        for (int level = 0; level < 2; ++level) {
            probe.append("\n").append(block.close).append("\nx");
        }
    }
    return probe;
}

// Cut where a piece of `size` bytes ends, or just after, at the next character's start.
std::vector<std::string_view> pieces_of(std::string_view line, std::size_t size) {
    // Joined again, the pieces give the line exactly. An empty line gives no piece at all. The
    // size has to be at least 1, or nothing would be taken off and the loop would not end.
    std::vector<std::string_view> pieces;
    while (!line.empty()) {
        // A size beyond the end, npos included, takes the rest of the line. The loop after it
        // steps over UTF-8 continuation bytes, whose top two bits are 10: with size 1, a two-byte
        // é is cut after its second byte, not its first.
        std::size_t end = std::min(size, line.size());
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
        pieces.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return pieces;
}

// Where classifying each line whole and in pieces of `size` bytes first differ, in the kind
// of a line or in what the lines after it read; empty when they never do.
std::string first_difference(const languages::Language& language, std::string_view text,
                             std::size_t size) {
    // Both classifiers live through the whole text and are not reset between lines, so a
    // difference in state can also surface at a later line.
    languages::CommentLines whole(language);
    languages::CommentLines in_pieces(language);
    const std::string probe = state_probe(language);
    std::size_t number = 0;
    for (const std::string_view line : lines_of(text)) {
        ++number;
        const languages::LineKind expected = whole.classify(line);
        // Pieces go in from left to right, and end_pieces() below closes the line. It has to be
        // called once per line, also for an empty line that had no pieces.
        for (const std::string_view piece : pieces_of(line, size)) in_pieces.add_piece(piece);
        const std::string where = joined({"line ", std::to_string(number), " \"", line, "\""});
        // Returns at the first difference: after it the two states may have parted, and later
        // differences would say nothing new.
        if (in_pieces.end_pieces() != expected) return "the kind of " + where;
        // Equal kinds do not prove equal states, so two more things are compared: the carried
        // state directly, and the kinds both give to the probe's lines. classify_lines() takes its
        // classifier by value, so the probe runs on copies and leaves these two as they were.
        if (whole.carried() != in_pieces.carried() ||
            classify_lines(whole, probe) != classify_lines(in_pieces, probe)) {
            return "the state after " + where;
        }
    }
    return {};
}

TEST(CommentLinesInPieces, ClassifyAsTheWholeLineInEveryLanguage) {
    // As a size, npos makes each line a single piece, which checks the calls for pieces without
    // any cut.
    constexpr std::size_t whole_line = std::string_view::npos;
    for (const languages::Language& language : languages::languages()) {
        const std::vector<std::string> texts = differential_texts(language);
        // Size 1 cuts between all characters and so through each marker of two or more; the other
        // sizes leave some markers whole and cut others, depending on where they stand.
        for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3},
                                       std::size_t{5}, std::size_t{7}, whole_line}) {
            // The texts are built once per language and read again for each size.
            for (const std::string& text : texts) {
                const std::string difference = first_difference(language, text, size);
                // An empty result means agreement; otherwise the message shows the line, the
                // language and the size of the pieces.
                EXPECT_EQ(difference, "")
                    << language.name << " " << language.extensions[0] << ", "
                    << (size == whole_line ? "each line as one piece"
                                           : "pieces of " + std::to_string(size) + " bytes");
                // Leaves the loop over the texts and goes on with the next size, so a language
                // reports at most one failure per size instead of one per text.
                if (!difference.empty()) break;
            }
        }
    }
}

}  // namespace
}  // namespace velloran::selection
