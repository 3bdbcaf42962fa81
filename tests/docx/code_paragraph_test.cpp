// The code paragraph holds the runs appended to it as text until the save. What a reader of
// the saved document finds must not depend on that: every run lands in order in its place,
// whatever else was done to the document and however often it was saved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx/page_number.hpp"
#include "docx/wordprocessing/document.hpp"
#include "support/saved_document.hpp"
#include "support/temp_dir.hpp"
#include "testing/docx_package.hpp"
#include "testing/read_back.hpp"

namespace velloran::docx {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::DocxPackage;

constexpr const char* template_code_paragraph = R"(<w:p><w:pPr><w:pStyle w:val="Code"/></w:pPr></w:p>)";

// The template with `xml` put into its main part where `from` stands.
Document template_variant(std::string_view from, std::string_view xml) {
    auto package = DocxPackage::read(testing::template_path());
    package.set("word/document.xml", testing::replaced(package.bytes("word/document.xml"), from, xml));
    return Document::read(package.to_bytes(), "variant.docx");
}

std::string saved_document_xml(const Document& doc, const testing::TempDir& dir, const char* name) {
    doc.save(dir.at(name));
    return DocxPackage::read(dir.at(name)).bytes("word/document.xml");
}

// The break that ends the last run would give the paragraph an empty last line, which costs
// a whole page when the code fills its last page exactly.
TEST(CodeParagraph, DroppingTheFinalLineBreakTouchesOnlyTheLastRun) {
    const struct {
        std::string name;
        std::string template_runs = {};  // runs the template's code paragraph holds already
        std::vector<std::string> lines = {};
        int drops = 1;
        std::vector<std::string> runs = {};
    } cases[] = {
        {.name = "held runs",
         .lines = {"a\n", "b\n"},
         .runs = {"<w:r><w:t>a</w:t><w:br/></w:r>", "<w:r><w:t>b</w:t></w:r>"}},
        {.name = "blank last line",
         .lines = {"a\n", "\n"},
         .runs = {"<w:r><w:t>a</w:t><w:br/></w:r>", "<w:r/>"}},
        {.name = "no final line end",
         .lines = {"a\n", "}"},
         .runs = {"<w:r><w:t>a</w:t><w:br/></w:r>", "<w:r><w:t>}</w:t></w:r>"}},
        {.name = "one break of two", .lines = {"a\r\n"}, .runs = {"<w:r><w:t>a</w:t><w:br/></w:r>"}},
        {.name = "dropped twice", .lines = {"a\r\n"}, .drops = 2, .runs = {"<w:r><w:t>a</w:t></w:r>"}},
        {.name = "a control after the break is no text",
         .lines = {"a\n\f"},
         .runs = {"<w:r><w:t>a</w:t></w:r>"}},
        {.name = "no runs"},
        {.name = "a run of the template",
         .template_runs = "<w:r><w:t>head</w:t><w:br/></w:r>",
         .runs = {"<w:r><w:t>head</w:t></w:r>"}},
        {.name = "a page break of the template stays",
         .template_runs = R"(<w:r><w:br w:type="page"/></w:r>)",
         .runs = {R"(<w:r><w:br w:type="page"/></w:r>)"}},
        {.name = "held runs after the template's",
         .template_runs = "<w:r><w:t>head</w:t><w:br/></w:r>",
         .lines = {"a\n"},
         .runs = {"<w:r><w:t>head</w:t><w:br/></w:r>", "<w:r><w:t>a</w:t></w:r>"}},
    };
    for (const auto& c : cases) {
        auto doc = template_variant("</w:pPr>", "</w:pPr>" + c.template_runs);
        auto paragraph = doc.first_paragraph();
        for (const auto& line : c.lines) paragraph.append_run(line);
        for (int drop = 0; drop < c.drops; ++drop) paragraph.drop_final_line_break();
        EXPECT_THAT(testing::code_run_xml(testing::saved(doc)), ::testing::ElementsAreArray(c.runs))
            << c.name;
    }
}

// Held runs are written exactly as the run rule writes them, not as a parsed tree would
// write them again: an empty run stays "<w:r></w:r>".
TEST(CodeParagraph, HeldRunsAreWrittenAsTheRunRuleWritesThem) {
    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    for (const char* line : {"\tx = 1;  \n", "\x01\n"}) paragraph.append_run(line);
    paragraph.drop_final_line_break();
    const testing::TempDir dir;
    EXPECT_THAT(saved_document_xml(doc, dir, "code.docx"),
                HasSubstr(R"(<w:pPr><w:pStyle w:val="Code"/></w:pPr><w:r><w:tab/>)"
                          R"(<w:t xml:space="preserve">x = 1;  </w:t><w:br/></w:r><w:r></w:r></w:p>)"));
}

// The paragraph's tree shows none of the held runs, before the save or after it.
TEST(CodeParagraph, HeldRunsStayOutOfTheTree) {
    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    paragraph.append_run("held\n");
    EXPECT_EQ(testing::xml_text(paragraph.node()), template_code_paragraph);
    const testing::TempDir dir;
    doc.save(dir.at("code.docx"));
    EXPECT_EQ(testing::xml_text(doc.first_paragraph().node()), template_code_paragraph);
}

TEST(CodeParagraph, SavingKeepsTheRunsHeldForMoreLinesAndTheFinalBreak) {
    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    paragraph.append_run("first\n");
    const testing::TempDir dir;
    const std::string once = saved_document_xml(doc, dir, "once.docx");
    EXPECT_EQ(saved_document_xml(doc, dir, "twice.docx"), once);

    paragraph.append_run("second\n");
    paragraph.drop_final_line_break();
    doc.save(dir.at("more.docx"));
    EXPECT_THAT(testing::code_runs(dir.at("more.docx")), ElementsAre("first\n", "second"));
}

TEST(CodeParagraph, LinesAppendedAfterTheHeaderStepFollowTheEarlierOnes) {
    auto doc = Document::open_template();
    doc.first_paragraph().append_run("before\n");
    apply_header_with_page_number(doc, "Name", "1.0", true);
    auto paragraph = doc.first_paragraph();
    paragraph.append_run("after\n");
    paragraph.drop_final_line_break();
    const testing::TempDir dir;
    doc.save(dir.at("code.docx"));
    EXPECT_THAT(testing::code_runs(dir.at("code.docx")), ElementsAre("before\n", "after"));
    EXPECT_EQ(testing::header_text(dir.at("code.docx")), "Name 1.0\t{PAGE}");
}

// The runs are put in place through a marker in the part's text; text that reads like a
// marker, in a line or in the template, is left alone.
TEST(CodeParagraph, RunsLandInTheirPlaceWhateverTextLooksLikeTheirMarker) {
    const std::string look_alike = "<?velloran-code-runs 0?>";
    const std::string template_run = "<w:r><w:t><![CDATA[" + look_alike + "]]></w:t></w:r>";
    auto doc = template_variant("</w:pPr>", "</w:pPr>" + template_run);
    auto paragraph = doc.first_paragraph();
    paragraph.append_run(look_alike);
    paragraph.append_run("last");
    EXPECT_THAT(testing::code_run_xml(testing::saved(doc)),
                ElementsAre(template_run, "<w:r><w:t>&lt;?velloran-code-runs 0?&gt;</w:t></w:r>",
                            "<w:r><w:t>last</w:t></w:r>"));
}

// Runs held as text and runs added to the tree keep their order among themselves, and only
// the body's first paragraph holds runs as text.
TEST(CodeParagraph, RunsKeepTheirOrderAmongParagraphsAndOtherContent) {
    auto doc = template_variant("<w:sectPr>", "<w:p><w:r><w:t>second</w:t></w:r></w:p><w:sectPr>");
    auto first = doc.paragraphs()[0];
    auto second = doc.paragraphs()[1];
    second.append_run("b1");
    first.append_run("a1");
    second.append_run("b2");
    first.append_run("a2");
    first.append_run().append_element("w:cr");
    first.append_run("a3");
    EXPECT_EQ(testing::xml_text(second.node()),
              "<w:p><w:r><w:t>second</w:t></w:r><w:r><w:t>b1</w:t></w:r><w:r><w:t>b2</w:t></w:r></w:p>");

    EXPECT_THAT(testing::body_paragraph_xml(testing::saved(doc)),
                ElementsAre(R"(<w:p><w:pPr><w:pStyle w:val="Code"/></w:pPr><w:r><w:t>a1</w:t></w:r>)"
                            "<w:r><w:t>a2</w:t></w:r><w:r><w:cr/></w:r><w:r><w:t>a3</w:t></w:r></w:p>",
                            "<w:p><w:r><w:t>second</w:t></w:r><w:r><w:t>b1</w:t></w:r>"
                            "<w:r><w:t>b2</w:t></w:r></w:p>"));
}

TEST(CodeParagraph, ClearingItDropsTheRunsAppendedToIt) {
    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    paragraph.append_run("gone\n");
    paragraph.clear_content();
    paragraph.append_run("kept");
    EXPECT_THAT(testing::code_run_xml(testing::saved(doc)),
                ElementsAre("<w:r><w:t>kept</w:t></w:r>"));
}

}  // namespace
}  // namespace velloran::docx
