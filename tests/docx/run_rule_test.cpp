#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx/wordprocessing/document.hpp"
#include "docx/packaging/docx_error.hpp"
#include "support/docx_package.hpp"
#include "support/temp_dir.hpp"

namespace velloran::docx {
namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;
using testing::DocxPackage;

// The runs of the body's first paragraph of a saved document, as XML.
std::vector<std::string> saved_runs(const Document& doc) {
    const testing::TempDir dir;
    doc.save(dir.at("code.docx"));
    const auto xml = DocxPackage::read(dir.at("code.docx")).xml("word/document.xml");
    std::vector<std::string> runs;
    for (const auto run : xml->child("w:document").child("w:body").child("w:p").children("w:r")) {
        runs.push_back(testing::xml_text(run));
    }
    return runs;
}

struct RunCase {
    std::string name;
    std::string line;
    std::string run;
};

TEST(RunRule, EachLineBecomesOneRunAtTheEndOfTheCodeParagraph) {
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
        doc.first_paragraph().append_run("first\n");
        doc.first_paragraph().append_run(c.line);
        const auto runs = saved_runs(doc);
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
    for (const char* line : {"x\n", "}", "next\n"}) paragraph.append_run(line);
    EXPECT_THAT(saved_runs(doc),
                ::testing::ElementsAre("<w:r><w:t>head</w:t></w:r>", "<w:r><w:t>x</w:t><w:br/></w:r>",
                                       "<w:r><w:t>}</w:t></w:r>",
                                       "<w:r><w:t>next</w:t><w:br/></w:r>"));
}

TEST(RunRule, TextThatIsNotUtf8IsRefusedAndTheParagraphStaysAsItWas) {
    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    paragraph.append_run("ok\n");
    for (const std::string bad : {"\xC3(\n", "a\xED\xA0\x80", "\xFF"}) {
        try {
            paragraph.append_run(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const DocxError& error) {
            EXPECT_THAT(error.what(), HasSubstr("not valid UTF-8"));
        }
    }
    EXPECT_THAT(saved_runs(doc), ::testing::ElementsAre("<w:r><w:t>ok</w:t><w:br/></w:r>"));
}

// Runs appended as text wait beside the tree until the save; whatever else is added to a
// paragraph, and whichever paragraph they go to, every run lands in order in its own place.
TEST(RunRule, RunsKeepTheirOrderAmongParagraphsAndOtherContent) {
    auto package = DocxPackage::read(testing::template_path());
    package.set("word/document.xml",
                testing::replaced(package.bytes("word/document.xml"), "<w:sectPr>",
                                  "<w:p><w:r><w:t>second</w:t></w:r></w:p><w:sectPr>"));
    auto doc = Document::read(package.to_bytes(), "variant.docx");
    auto first = doc.paragraphs()[0];
    auto second = doc.paragraphs()[1];
    second.append_run("b1");
    first.append_run("a1");
    second.append_run("<?velloran-deferred 0?>");
    first.append_run("a2");
    first.append_run().append_element("w:cr");
    first.append_run("a3");

    const testing::TempDir dir;
    doc.save(dir.at("code.docx"));
    const auto xml = DocxPackage::read(dir.at("code.docx")).xml("word/document.xml");
    std::vector<std::string> paragraphs;
    for (const auto p : xml->child("w:document").child("w:body").children("w:p")) {
        paragraphs.push_back(testing::xml_text(p));
    }
    EXPECT_THAT(paragraphs,
                ::testing::ElementsAre(
                    R"(<w:p><w:pPr><w:pStyle w:val="Code"/></w:pPr><w:r><w:t>a1</w:t></w:r>)"
                    "<w:r><w:t>a2</w:t></w:r><w:r><w:cr/></w:r><w:r><w:t>a3</w:t></w:r></w:p>",
                    "<w:p><w:r><w:t>second</w:t></w:r><w:r><w:t>b1</w:t></w:r>"
                    "<w:r><w:t>&lt;?velloran-deferred 0?&gt;</w:t></w:r></w:p>"));
}

TEST(RunRule, ClearingAParagraphDropsTheRunsAppendedToIt) {
    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    paragraph.append_run("gone\n");
    paragraph.clear_content();
    paragraph.append_run("kept");
    EXPECT_THAT(saved_runs(doc), ::testing::ElementsAre("<w:r><w:t>kept</w:t></w:r>"));
}

// The break that ends the last run would give the paragraph an empty last line, which costs
// a whole page when the code fills its last page exactly.
TEST(RunRule, DroppingTheFinalLineBreakTouchesOnlyTheLastRun) {
    const struct {
        std::string name;
        std::vector<std::string> lines;
        bool settle_first;  // whether the runs are parsed into the tree before the drop
        std::vector<std::string> runs;
    } cases[] = {
        {"held as text", {"a\n", "b\n"}, false,
         {"<w:r><w:t>a</w:t><w:br/></w:r>", "<w:r><w:t>b</w:t></w:r>"}},
        {"in the tree", {"a\n", "b\n"}, true,
         {"<w:r><w:t>a</w:t><w:br/></w:r>", "<w:r><w:t>b</w:t></w:r>"}},
        {"blank last line", {"a\n", "\n"}, false, {"<w:r><w:t>a</w:t><w:br/></w:r>", "<w:r/>"}},
        {"no final line end", {"a\n", "}"}, false,
         {"<w:r><w:t>a</w:t><w:br/></w:r>", "<w:r><w:t>}</w:t></w:r>"}},
        {"no runs", {}, false, {}},
    };
    for (const auto& c : cases) {
        auto doc = Document::open_template();
        auto paragraph = doc.first_paragraph();
        for (const auto& line : c.lines) paragraph.append_run(line);
        if (c.settle_first) paragraph.node();
        paragraph.drop_final_line_break();
        EXPECT_THAT(saved_runs(doc), ::testing::ElementsAreArray(c.runs)) << c.name;
    }
}

}  // namespace
}  // namespace velloran::docx
