#include "docx/page_number.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx/header_fixtures.hpp"
#include "support/saved_document.hpp"
#include "testing/docx_package.hpp"
#include "testing/read_back.hpp"

namespace velloran::docx {
namespace {

using namespace velloran::testing;


struct HeaderCase {
    std::string description;
    std::string name{};
    std::string version{};
    bool page_number = false;
    std::string content{};  // the paragraph's children after its w:pPr
};

TEST(ApplyHeaderWithPageNumber, WritesNameVersionAndPageNumberIntoTheFirstHeaderParagraph) {
    const std::vector<HeaderCase> cases = {
        {.description = "nothing to write", .content = ""},
        {.description = "name alone", .name = "Name", .content = "<w:r><w:t>Name</w:t></w:r>"},
        {.description = "version alone", .version = "V1.0",
         .content = "<w:r><w:t>V1.0</w:t></w:r>"},
        {.description = "name and version joined by a blank", .name = "Name", .version = "V1.0",
         .content = "<w:r><w:t>Name V1.0</w:t></w:r>"},
        {.description = "page number alone", .page_number = true,
         .content = tab_run + page_field},
        {.description = "Chinese name, version and page number", .name = "测试软件",
         .version = "V1.0", .page_number = true,
         .content = "<w:r><w:t>测试软件 V1.0</w:t></w:r>" + tab_run + page_field},
        {.description = "blanks at the edges are preserved", .name = " padded", .version = "1.0 ",
         .content = R"(<w:r><w:t xml:space="preserve"> padded 1.0 </w:t></w:r>)"},
        {.description = "a character XML forbids is dropped", .name = "Form\ffeed",
         .content = "<w:r><w:t>Formfeed</w:t></w:r>"},
    };
    const auto package = with_known_page(template_with_header(
        R"(<w:p><w:pPr><w:pStyle w:val="Header"/></w:pPr><w:r><w:t>old</w:t></w:r></w:p>)"));
    for (const auto& c : cases) {
        auto doc = Document::read(package.to_bytes(), "variant.docx");
        apply_header_with_page_number(doc, c.name, c.version, c.page_number);
        EXPECT_THAT(header_paragraphs(saved(doc), "word/header1.xml"),
                    ::testing::ElementsAre(R"(<w:p><w:pPr><w:pStyle w:val="Header"/><w:tabs>)" +
                                           right_stop + R"(</w:tabs><w:jc w:val="left"/></w:pPr>)" +
                                           c.content + "</w:p>"))
            << c.description;
    }
}

TEST(ApplyHeaderWithPageNumber, DefaultsLeaveAnEmptyLeftAlignedParagraphWithTheStop) {
    auto doc = Document::read(with_known_page(template_with_header("<w:p/>")).to_bytes(), "v");
    apply_header_with_page_number(doc);
    EXPECT_THAT(header_paragraphs(saved(doc), "word/header1.xml"),
                ::testing::ElementsAre("<w:p><w:pPr><w:tabs>" + right_stop +
                                       R"(</w:tabs><w:jc w:val="left"/></w:pPr></w:p>)"));
}

struct PropertiesCase {
    std::string description;
    std::string before;  // the header paragraph's w:pPr children
    std::string after;
};

// Properties the paragraph had stay whole; the stop goes in position order, w:jc is
// replaced, and both stand where the schema orders them.
TEST(ApplyHeaderWithPageNumber, KeepsTheParagraphPropertiesInSchemaOrder) {
    const std::vector<PropertiesCase> cases = {
        {"stops before and after, centred, bordered",
         R"(<w:pStyle w:val="Header"/><w:keepNext/><w:pBdr><w:bottom w:val="single" w:sz="4"/></w:pBdr>)"
         R"(<w:tabs><w:tab w:val="center" w:pos="5000"/><w:tab w:val="right" w:pos="9000"/>)"
         R"(<w:tab w:val="left" w:pos="12000"/></w:tabs><w:spacing w:after="120"/>)"
         R"(<w:ind w:left="100"/><w:jc w:val="center"/><w:rPr><w:b/></w:rPr>)",
         R"(<w:pStyle w:val="Header"/><w:keepNext/><w:pBdr><w:bottom w:val="single" w:sz="4"/></w:pBdr>)"
         R"(<w:tabs><w:tab w:val="center" w:pos="5000"/><w:tab w:val="right" w:pos="9000"/>)" +
             right_stop +
             R"(<w:tab w:val="left" w:pos="12000"/></w:tabs><w:spacing w:after="120"/>)"
             R"(<w:ind w:left="100"/><w:jc w:val="left"/><w:rPr><w:b/></w:rPr>)"},
        {"no stops and no alignment yet", R"(<w:pStyle w:val="Header"/><w:spacing w:after="0"/><w:rPr><w:i/></w:rPr>)",
         R"(<w:pStyle w:val="Header"/><w:tabs>)" + right_stop +
             R"(</w:tabs><w:spacing w:after="0"/><w:jc w:val="left"/><w:rPr><w:i/></w:rPr>)"},
        {"a stop already at the text width gets a second one after it",
         R"(<w:tabs><w:tab w:val="right" w:pos="10000" w:leader="dot"/></w:tabs><w:jc w:val="both"/>)",
         R"(<w:tabs><w:tab w:val="right" w:pos="10000" w:leader="dot"/>)" + right_stop +
             R"(</w:tabs><w:jc w:val="left"/>)"},
        {"negative stop", R"(<w:tabs><w:tab w:val="left" w:pos="-300"/></w:tabs>)",
         R"(<w:tabs><w:tab w:val="left" w:pos="-300"/>)" + right_stop +
             R"(</w:tabs><w:jc w:val="left"/>)"},
    };
    for (const auto& c : cases) {
        const std::string second = R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>kept</w:t></w:r></w:p>)";
        const auto package = with_known_page(template_with_header(
            "<w:p><w:pPr>" + c.before +
            R"(</w:pPr><w:r><w:t>old text</w:t></w:r><w:fldSimple w:instr="DATE"><w:r><w:t>1</w:t></w:r></w:fldSimple>)"
            R"(<w:r><w:drawing/></w:r></w:p>)" + second));
        auto doc = Document::read(package.to_bytes(), "variant.docx");
        apply_header_with_page_number(doc, "N", "", true);
        EXPECT_THAT(header_paragraphs(saved(doc), "word/header1.xml"),
                    ::testing::ElementsAre("<w:p><w:pPr>" + c.after + "</w:pPr><w:r><w:t>N</w:t></w:r>" +
                                               tab_run + page_field + "</w:p>",
                                           second))
            << c.description;
    }
}

TEST(AddPageField, AppendsOneRunWithASimpleFieldAndNoResult) {
    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    add_page_field(paragraph);
    add_page_field(paragraph, "NUMPAGES");
    std::vector<std::string> runs;
    for (const auto run : paragraph.node().children("w:r")) runs.push_back(testing::xml_text(run));
    EXPECT_THAT(runs, ::testing::ElementsAre(
                          page_field, R"(<w:r><w:fldChar w:fldCharType="begin"/><w:instrText>NUMPAGES</w:instrText>)"
                                      R"(<w:fldChar w:fldCharType="end"/></w:r>)"));
}

}  // namespace
}  // namespace velloran::docx
