/*
 * Checks CodeText, which keeps a source text beside a copy of it with comments and string contents
 * blanked out. The copy keeps length and line ends, so an offset found in it fits the original
 * too. The table drives the blanking through the rules of several languages; the tests after it
 * search words, tokens and line starts by offset in the copy.
 */
#include "exhibit/code_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "languages/language_table.hpp"

namespace velloran::exhibit {
namespace {

struct CodeCase {
    std::string name;
    std::string file_name;  // for its language
    std::string text;
    std::string code;
};

// GoogleTest finds this through the namespace of CodeCase and shows the name instead of the raw
// bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }

class CodeTextTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeTextTest, BlanksCommentsAndStringInsidesInPlace) {
    const languages::Language* language = languages::find_language(GetParam().file_name);
    // Ends the test on an unknown file name, as the pointer is dereferenced next.
    ASSERT_NE(language, nullptr);
    const CodeText code(GetParam().text, *language);
    EXPECT_EQ(code.code(), GetParam().code);
    EXPECT_EQ(code.text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CodeTextTest,
    ::testing::Values(
        CodeCase{"LineCommentAfterAString", "a.c", "s = \"a//b\"; // c\nt;",
                 "s = \"    \";     \nt;"},
        CodeCase{"EscapedQuote", "a.c", "s = \"a\\\"b\"; x", "s = \"    \"; x"},
        CodeCase{"CharacterLiteralQuote", "a.c", "c = '\"'; x", "c = ' '; x"},
        CodeCase{"BlockKeepsLineEnds", "a.c", "/* a\r\n b */x", "    \r\n     x"},
        CodeCase{"CBlocksDoNotNest", "a.c", "/* a /* b */ c */x", "             c */x"},
        CodeCase{"RustBlocksNest", "a.rs", "/* a /* b */ c */x", "                 x"},
        CodeCase{"OneLineStringEndsWithItsLine", "a.c", "s = \"open\nx", "s = \"    \nx"},
        CodeCase{"CppRawString", "a.cpp", "R\"(a\")b)\"x", "R\"(    )\"x"},
        CodeCase{"CSharpVerbatim", "a.cs", "@\"a\"\"b\\\"x", "@\"     \"x"},
        CodeCase{"PythonTripleQuotes", "a.py", "'''a\n# b'''c # d", "''' \n   '''c    "},
        CodeCase{"RustLifetimesAreCode", "a.rs", "fn f<'a>(s: &'a str) {} // c",
                 "fn f<'a>(s: &'a str) {}     "},
        CodeCase{"GoRawString", "a.go", "s := `a\n// b` // c", "s := ` \n    `     "},
        CodeCase{"TemplateLiteral", "a.js", "`a\n/* b */` /* c */x", "` \n       `        x"}),
    [](const auto& info) { return info.param.name; });

TEST(CodeText, FindsWordsOnlyWhole) {
    const CodeText code("mainly main_x main(x) xmain main", *languages::find_language("a.c"));
    std::string found;
    // Returning false keeps the search going, so both whole words are collected: offset 14 before
    // "(" and 28 at the end of the text. "main_x" and "xmain" do not match.
    code.any_word("main", [&](std::size_t at) {
        found += std::to_string(at) + ' ';
        return false;
    });
    EXPECT_EQ(found, "14 28 ");
    EXPECT_TRUE(code.has_call("main"));
    EXPECT_FALSE(code.has_call("mainly"));
}

TEST(CodeText, ReadsTokensBackOverWhiteSpaceAndLines) {
    const CodeText code("@interface  \n  Delegate : x", *languages::find_language("a.m"));
    const std::size_t name = code.code().find("Delegate");
    // Steps back over blanks and a line end, and takes the @ as part of the token.
    EXPECT_EQ(code.token_before(name), "@interface");
    EXPECT_EQ(code.token_before(code.code().find(" x")), ":");
    EXPECT_EQ(code.token_before(0), "");
}

TEST(CodeText, GivesTheLineBeforeOnlyWhenItsStartIsNear) {
    const std::string long_line = std::string(200, 'a') + " main";
    const CodeText code("int x;\n" + long_line, *languages::find_language("a.c"));
    bool found = false;
    // The last line is 205 characters long, so its start lies within 300 but not within 50. In the
    // latter case the result is empty and found turns false.
    EXPECT_EQ(code.line_before(code.code().size(), 300, found), long_line);
    EXPECT_TRUE(found);
    EXPECT_EQ(code.line_before(code.code().size(), 50, found), "");
    EXPECT_FALSE(found);
    // The start of the text counts as a line start, and found is set to true again.
    EXPECT_EQ(code.line_before(3, 50, found), "int");
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace velloran::exhibit
