/*
 * Appends text to the first paragraph of a document, saves it and compares the exact XML of the
 * runs read back. One test maps single lines to single runs, one starts from a paragraph that
 * already holds a run, and one feeds broken UTF-8 and expects a DocxError. They judge by the saved
 * result, not the object in memory, so saving is part of what they check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx/packaging/docx_error.hpp"
#include "docx/wordprocessing/document.hpp"
#include "support/saved_document.hpp"
#include "testing/docx_package.hpp"
#include "testing/read_back.hpp"

namespace velloran::docx {
namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;
using testing::DocxPackage;

struct RunCase {
    std::string name;
    std::string line;
    std::string run;
};

TEST(RunRule, EachLineBecomesOneRunAtTheEndOfTheCodeParagraph) {
    // A text gets xml:space only when a blank starts or ends it, judged after controls are
    // dropped: " \f" loses its form feed, and the blank left at the end needs the attribute.
    // "a\x01" "b" is split because a hex escape takes in the hex digits after it, so "\x01b" would
    // be the single byte 0x1B. The NUL case needs the s suffix, or the string would end at "a".
    const std::vector<RunCase> cases = {
        {"indented with spaces", "    x = 1;\n",
         R"(<w:r><w:t xml:space="preserve">    x = 1;</w:t><w:br/></w:r>)"},
        {"tabs", "\tif (a)\tb();\n",
         "<w:r><w:tab/><w:t>if (a)</w:t><w:tab/><w:t>b();</w:t><w:br/></w:r>"},
        {"trailing blanks", "int y;  \n", R"(<w:r><w:t xml:space="preserve">int y;  </w:t><w:br/></w:r>)"},
        {"blank line", "\n", "<w:r><w:br/></w:r>"},
        {"last line without a line end", "}", "<w:r><w:t>}</w:t></w:r>"},
        {"blanks only", "   ", R"(<w:r><w:t xml:space="preserve">   </w:t></w:r>)"},
        {"blanks inside only", "a b", "<w:r><w:t>a b</w:t></w:r>"},
        {"carriage return", "a\rb", "<w:r><w:t>a</w:t><w:br/><w:t>b</w:t></w:r>"},
        {"markup characters", "if (a < b && c > \"d\") {}\n",
         "<w:r><w:t>if (a &lt; b &amp;&amp; c &gt; \"d\") {}</w:t><w:br/></w:r>"},
        {"Chinese", "// 中文注释　全角\n", "<w:r><w:t>// 中文注释　全角</w:t><w:br/></w:r>"},
        {"empty text", "", "<w:r/>"},
        {"form feed alone", "\f\n", "<w:r><w:br/></w:r>"},
        {"controls are dropped", "a\x01" "b\x1b[0m\vc\n", "<w:r><w:t>ab[0mc</w:t><w:br/></w:r>"},
        {"NUL is dropped", "a\0b\n"s, "<w:r><w:t>ab</w:t><w:br/></w:r>"},
        {"U+FFFE and U+FFFF are dropped", "a\xEF\xBF\xBE" "b\xEF\xBF\xBF\n",
         "<w:r><w:t>ab</w:t><w:br/></w:r>"},
        {"U+FFFD and U+FEFF stay", "\xEF\xBB\xBF" "a\xEF\xBF\xBD",
         "<w:r><w:t>\xEF\xBB\xBF" "a\xEF\xBF\xBD</w:t></w:r>"},
        {"blank bared by a dropped control", " \f", R"(<w:r><w:t xml:space="preserve"> </w:t></w:r>)"},
    };
    for (const auto& c : cases) {
        auto doc = Document::open_template();
        // With a run already in place, the tested one must come second, which shows that it lands
        // at the end.
        doc.first_paragraph().append_run("first\n");
        doc.first_paragraph().append_run(c.line);
        const auto runs = testing::code_run_xml(testing::saved(doc));
        // A wrong count ends the test here, since runs[1] is read next.
        ASSERT_EQ(runs.size(), 2u) << c.name;
        EXPECT_EQ(runs[1], c.run) << c.name;
    }
}

TEST(RunRule, LinesContinueTheTextTheFirstParagraphAlreadyHolds) {
    auto package = DocxPackage::read(testing::template_path());
    package.set("word/document.xml",
                testing::replaced(package.bytes("word/document.xml"), "</w:pPr>",
                                  "</w:pPr><w:r><w:t>head</w:t></w:r>"));
    auto doc = Document::read(package.to_bytes(), "variant.docx");
    auto paragraph = doc.first_paragraph();
    // Only a line end gives a break, so "next" follows "}" without one between them.
    for (const char* line : {"x\n", "}", "next\n"}) paragraph.append_run(line);
    EXPECT_THAT(testing::code_run_xml(testing::saved(doc)),
                ::testing::ElementsAre("<w:r><w:t>head</w:t></w:r>", "<w:r><w:t>x</w:t><w:br/></w:r>",
                                       "<w:r><w:t>}</w:t></w:r>",
                                       "<w:r><w:t>next</w:t><w:br/></w:r>"));
}

TEST(RunRule, TextThatIsNotUtf8IsRefusedAndTheParagraphStaysAsItWas) {
    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    paragraph.append_run("ok\n");
    // A lead byte followed by "(", an encoded surrogate (U+D800) and a byte that UTF-8 never uses.
    // The valid "a" in the second must not be kept either.
    for (const std::string bad : {"\xC3(\n", "a\xED\xA0\x80", "\xFF"}) {
        try {
            paragraph.append_run(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const DocxError& error) {
            EXPECT_THAT(error.what(), HasSubstr("not valid UTF-8"));
        }
    }
    EXPECT_THAT(testing::code_run_xml(testing::saved(doc)),
                ::testing::ElementsAre("<w:r><w:t>ok</w:t><w:br/></w:r>"));
}

}  // namespace
}  // namespace velloran::docx
