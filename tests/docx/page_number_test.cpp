#include "docx/page_number.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "docx/docx_error.hpp"
#include "support/docx_package.hpp"
#include "support/temp_dir.hpp"

namespace velloran::docx {
namespace {

using ::testing::HasSubstr;
using testing::DocxPackage;
using testing::replaced;

constexpr const char* header_start =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)";

// The template with its default header holding `paragraphs`.
DocxPackage template_with_header(const std::string& paragraphs) {
    auto package = DocxPackage::read(testing::template_path());
    package.set("word/header1.xml", header_start + paragraphs + "</w:hdr>");
    return package;
}

// The template with its page set to a text width of 10000: 12000 wide, margins 1200 and 800.
constexpr long long text_width = 10000;
DocxPackage with_known_page(DocxPackage package) {
    auto xml = package.bytes("word/document.xml");
    const auto size = xml.find("<w:pgSz");
    const auto margins_end = xml.find("/>", xml.find("<w:pgMar")) + 2;
    xml.replace(size, margins_end - size,
                R"(<w:pgSz w:w="12000" w:h="16838"/><w:pgMar w:top="1349" w:right="800" )"
                R"(w:bottom="1349" w:left="1200" w:header="720" w:footer="720" w:gutter="0"/>)");
    package.set("word/document.xml", xml);
    return package;
}

DocxPackage saved(const Document& doc) {
    const testing::TempDir dir;
    doc.save(dir.at("code.docx"));
    return DocxPackage::read(dir.at("code.docx"));
}

std::vector<std::string> header_paragraphs(const DocxPackage& package, const std::string& part) {
    std::vector<std::string> paragraphs;
    for (const auto p : package.xml(part)->child("w:hdr").children("w:p")) {
        paragraphs.push_back(testing::xml_text(p));
    }
    return paragraphs;
}

const std::string right_stop = R"(<w:tab w:val="right" w:pos="10000"/>)";
const std::string tab_run = "<w:r><w:tab/></w:r>";
const std::string page_field =
    R"(<w:r><w:fldChar w:fldCharType="begin"/><w:instrText>PAGE</w:instrText>)"
    R"(<w:fldChar w:fldCharType="end"/></w:r>)";

struct HeaderCase {
    std::string name;
    std::string version;
    bool page_number;
    std::string content;  // the paragraph's children after its w:pPr
};

TEST(ApplyHeaderWithPageNumber, WritesNameVersionAndPageNumberIntoTheFirstHeaderParagraph) {
    const std::vector<HeaderCase> cases = {
        {"", "", false, ""},
        {"Name", "", false, "<w:r><w:t>Name</w:t></w:r>"},
        {"", "V1.0", false, "<w:r><w:t>V1.0</w:t></w:r>"},
        {"Name", "V1.0", false, "<w:r><w:t>Name V1.0</w:t></w:r>"},
        {"", "", true, tab_run + page_field},
        {"测试软件", "V1.0", true, "<w:r><w:t>测试软件 V1.0</w:t></w:r>" + tab_run + page_field},
        {" padded", "1.0 ", false, R"(<w:r><w:t xml:space="preserve"> padded 1.0 </w:t></w:r>)"},
        {"Form\ffeed", "", false, "<w:r><w:t>Formfeed</w:t></w:r>"},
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
            << c.name << "|" << c.version << "|" << c.page_number;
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

// The template without its default header: no reference, no part, no relationship.
DocxPackage template_without_default_header() {
    auto package = DocxPackage::read(testing::template_path());
    package.remove("word/header1.xml");
    package.set("word/document.xml",
                replaced(package.bytes("word/document.xml"),
                         R"(<w:headerReference w:type="default" r:id="rId4"/>)", ""));
    package.set("word/_rels/document.xml.rels",
                replaced(package.bytes("word/_rels/document.xml.rels"),
                         R"(<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/>)",
                         ""));
    package.set("[Content_Types].xml",
                replaced(package.bytes("[Content_Types].xml"),
                         R"(<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>)",
                         ""));
    return package;
}

TEST(ApplyHeaderWithPageNumber, MakesADefaultHeaderWhereTheFirstSectionHasNone) {
    auto package = template_without_default_header();
    // A first-page header and no r prefix on the document element: the new reference
    // follows the existing one and the prefix is declared.
    package.set("word/header7.xml", std::string(header_start) + "<w:p><w:r><w:t>first</w:t></w:r></w:p></w:hdr>");
    package.set("word/_rels/document.xml.rels",
                replaced(package.bytes("word/_rels/document.xml.rels"), "</Relationships>",
                         R"(<Relationship Id="rId1x" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header7.xml"/></Relationships>)"));
    auto document = replaced(package.bytes("word/document.xml"),
                             R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")", "");
    document = replaced(document, "<w:sectPr>",
                        R"(<w:sectPr xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                        R"(<w:headerReference w:type="first" r:id="rId1x"/>)");
    document = replaced(document, "<w:cols", "<w:titlePg/><w:cols");
    package.set("word/document.xml", document);

    auto doc = Document::read(with_known_page(package).to_bytes(), "variant.docx");
    apply_header_with_page_number(doc, "Name", "1.0", true);
    const auto result = saved(doc);

    const auto rels = result.xml("word/_rels/document.xml.rels");
    const auto relationship = rels->child("Relationships").find_child_by_attribute("Target", "header1.xml");
    ASSERT_TRUE(relationship);
    EXPECT_STREQ(relationship.attribute("Type").value(),
                 "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header");
    const std::string id = relationship.attribute("Id").value();
    EXPECT_EQ(id, "rId4");

    const auto types = result.xml("[Content_Types].xml");
    EXPECT_STREQ(types->child("Types").find_child_by_attribute("PartName", "/word/header1.xml")
                     .attribute("ContentType").value(),
                 "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");

    const auto body = result.xml("word/document.xml");
    const auto root = body->child("w:document");
    EXPECT_STREQ(root.attribute("xmlns:r").value(),
                 "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    std::vector<std::string> section;
    for (const auto child : root.child("w:body").child("w:sectPr").children()) {
        section.push_back(testing::xml_text(child));
    }
    ASSERT_GE(section.size(), 3u);
    EXPECT_EQ(section[0], R"(<w:headerReference w:type="first" r:id="rId1x"/>)");
    EXPECT_EQ(section[1], R"(<w:headerReference w:type="default" r:id="rId4"/>)");
    EXPECT_THAT(section[2], HasSubstr("<w:pgSz"));

    EXPECT_THAT(header_paragraphs(result, "word/header1.xml"),
                ::testing::ElementsAre("<w:p><w:pPr><w:tabs>" + right_stop +
                                       R"(</w:tabs><w:jc w:val="left"/></w:pPr><w:r><w:t>Name 1.0</w:t></w:r>)" +
                                       tab_run + page_field + "</w:p>"));
    EXPECT_EQ(result.bytes("word/header7.xml"), package.bytes("word/header7.xml"));
}

TEST(ApplyHeaderWithPageNumber, LeavesFirstPageAndEvenPageHeadersAlone) {
    auto package = template_with_header("<w:p/>");
    for (const auto& [part, id, type] : {std::tuple{"header2.xml", "rId20", "first"},
                                         std::tuple{"header3.xml", "rId30", "even"}}) {
        package.set(std::string("word/") + part,
                    std::string(header_start) + "<w:p><w:r><w:t>" + type + "</w:t></w:r></w:p></w:hdr>");
        package.set("word/_rels/document.xml.rels",
                    replaced(package.bytes("word/_rels/document.xml.rels"), "</Relationships>",
                             std::string(R"(<Relationship Id=")") + id +
                                 R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target=")" +
                                 part + R"("/></Relationships>)"));
        package.set("word/document.xml",
                    replaced(package.bytes("word/document.xml"), "<w:pgSz",
                             std::string(R"(<w:headerReference w:type=")") + type + R"(" r:id=")" + id +
                                 R"("/><w:pgSz)"));
    }
    auto doc = Document::read(package.to_bytes(), "variant.docx");
    apply_header_with_page_number(doc, "Name", "", true);
    const auto result = saved(doc);
    EXPECT_EQ(result.bytes("word/header2.xml"), package.bytes("word/header2.xml"));
    EXPECT_EQ(result.bytes("word/header3.xml"), package.bytes("word/header3.xml"));
    EXPECT_THAT(result.bytes("word/header1.xml"), HasSubstr("<w:t>Name</w:t>"));
}

struct FailureCase {
    std::string description;
    std::string from;
    std::string to;
    std::string message;
};

TEST(ApplyHeaderWithPageNumber, FailsWhenTheDocumentLacksWhatTheHeaderNeeds) {
    const std::vector<FailureCase> cases = {
        {"no page width", R"(<w:pgSz w:w="11906" w:h="16838"/>)", "",
         "\"variant.docx\": its first section does not state w:pgSz w:w"},
        {"no left margin", R"(w:left="822")", "", "does not state w:pgMar w:left"},
        {"no right margin", R"(w:right="822")", "", "does not state w:pgMar w:right"},
        {"margin not in twips", R"(w:right="822")", R"(w:right="1.5cm")",
         "w:pgMar w:right \"1.5cm\" is not a whole number"},
        {"no section", "<w:sectPr>", "<w:other>", "it has no section (w:sectPr)"},
        {"header without paragraph", "", "", "its header \"word/header1.xml\" holds no paragraph"},
    };
    for (const auto& c : cases) {
        auto package = template_with_header(c.from.empty() ? "" : "<w:p/>");
        if (!c.from.empty()) {
            auto document = replaced(package.bytes("word/document.xml"), c.from, c.to);
            if (c.from == "<w:sectPr>") document = replaced(document, "</w:sectPr>", "</w:other>");
            package.set("word/document.xml", document);
        }
        auto doc = Document::read(package.to_bytes(), "variant.docx");
        try {
            apply_header_with_page_number(doc, "Name", "1.0", true);
            ADD_FAILURE() << c.description;
        } catch (const DocxError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.description;
        }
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
