/*
 * Checks apply_header_with_page_number on documents made from changed copies of the template
 * package. Each test edits the package's parts as text, reads the result into a Document and
 * applies the header, then either inspects the parts of the saved document or expects a DocxError.
 * The edits must agree across parts: a section refers to a header by relationship id, and the
 * relationships part maps that id to the header's file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "docx/header_fixtures.hpp"
#include "docx/packaging/docx_error.hpp"
#include "docx/page_number.hpp"
#include "support/saved_document.hpp"
#include "testing/docx_package.hpp"
#include "testing/read_back.hpp"

namespace velloran::docx {
namespace {

using ::testing::HasSubstr;
using namespace velloran::testing;

// The template without its default header: no reference, no part, no relationship.
DocxPackage template_without_default_header() {
    // The content type override is taken out along with the rest, so that the override found after
    // the save can only be one written for the new header.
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
    // The prefix is taken off the document element before the next step, because the text inserted
    // there contains the very same declaration.
    auto document = replaced(package.bytes("word/document.xml"),
                             R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")", "");
    // Declaring the prefix on the section keeps the r:id inside it well-formed, while a reader of
    // the document element finds no declaration there.
    document = replaced(document, "<w:sectPr>",
                        R"(<w:sectPr xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                        R"(<w:headerReference w:type="first" r:id="rId1x"/>)");
    // w:titlePg is what makes a section use its first-page header, so the added header is one in
    // real use.
    document = replaced(document, "<w:cols", "<w:titlePg/><w:cols");
    package.set("word/document.xml", document);

    auto doc = Document::read(with_known_page(package).to_bytes(), "variant.docx");
    apply_header_with_page_number(doc, "Name", "1.0", true);
    const auto result = saved(doc);

    const auto rels = result.xml("word/_rels/document.xml.rels");
    // The part name header1.xml and the id rId4 were both freed by the helper above. They are
    // expected to be taken again, although header7.xml and rId1x are in use.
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

    // The saved part is parsed again, so the checks see the declaration and the order of elements
    // as written to the package, not the state of the Document in memory.
    const auto body = result.xml("word/document.xml");
    const auto root = body->child("w:document");
    EXPECT_STREQ(root.attribute("xmlns:r").value(),
                 "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    std::vector<std::string> section;
    for (const auto child : root.child("w:body").child("w:sectPr").children()) {
        section.push_back(testing::xml_text(child));
    }
    // Stops the test here when the section has too few children, since the lines below index the
    // first three.
    ASSERT_GE(section.size(), 3u);
    EXPECT_EQ(section[0], R"(<w:headerReference w:type="first" r:id="rId1x"/>)");
    // The new reference goes after the existing one and before w:pgSz, as WordprocessingML wants
    // header references ahead of the page settings.
    EXPECT_EQ(section[1], R"(<w:headerReference w:type="default" r:id="rId4"/>)");
    EXPECT_THAT(section[2], HasSubstr("<w:pgSz"));

    // Name and version are joined by a blank in one run, followed by the tab run and the page
    // field. The paragraph is aligned left, so it is the tab to the right stop that moves the page
    // number across.
    EXPECT_THAT(header_paragraphs(result, "word/header1.xml"),
                ::testing::ElementsAre("<w:p><w:pPr><w:tabs>" + right_stop +
                                       R"(</w:tabs><w:jc w:val="left"/></w:pPr><w:r><w:t>Name 1.0</w:t></w:r>)" +
                                       tab_run + page_field + "</w:p>"));
    // Compares raw bytes, so even writing the first-page header out again in another form would
    // fail.
    EXPECT_EQ(result.bytes("word/header7.xml"), package.bytes("word/header7.xml"));
}

TEST(ApplyHeaderWithPageNumber, LeavesFirstPageAndEvenPageHeadersAlone) {
    auto package = template_with_header("<w:p/>");
    // Each pass adds a part, its relationship and its reference under one id. Inserting before
    // w:pgSz puts the references after those already in the section, so the section ends up with
    // default, first and even headers.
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
    // With an empty version the header text must be "Name" alone, without the blank that would
    // join the two; the last check of this test matches the whole text element for that reason.
    apply_header_with_page_number(doc, "Name", "", true);
    const auto result = saved(doc);
    EXPECT_EQ(result.bytes("word/header2.xml"), package.bytes("word/header2.xml"));
    EXPECT_EQ(result.bytes("word/header3.xml"), package.bytes("word/header3.xml"));
    EXPECT_THAT(result.bytes("word/header1.xml"), HasSubstr("<w:t>Name</w:t>"));
}

// `from` is replaced by `to` in the main document part. An empty `from` leaves that part as it is
// and asks for a header without a paragraph instead. `message` need only occur within the error
// text, which is why only the first case spells out the document's name.
struct FailureCase {
    std::string description;
    std::string from;
    std::string to;
    std::string message;
};

TEST(ApplyHeaderWithPageNumber, FailsWhenTheDocumentLacksWhatTheHeaderNeeds) {
    const std::vector<FailureCase> cases = {
        {.description = "no page width", .from = R"(<w:pgSz w:w="11906" w:h="16838"/>)", .to = "",
         .message = "\"variant.docx\": its first section does not state w:pgSz w:w"},
        {.description = "no left margin", .from = R"(w:left="822")", .to = "",
         .message = "does not state w:pgMar w:left"},
        {.description = "no right margin", .from = R"(w:right="822")", .to = "",
         .message = "does not state w:pgMar w:right"},
        {.description = "margin not in twips", .from = R"(w:right="822")",
         .to = R"(w:right="1.5cm")", .message = "w:pgMar w:right \"1.5cm\" is not a whole number"},
        {.description = "no section", .from = "<w:sectPr>", .to = "<w:other>",
         .message = "it has no section (w:sectPr)"},
        {.description = "header without paragraph", .from = "", .to = "",
         .message = "its header \"word/header1.xml\" holds no paragraph"},
    };
    for (const auto& c : cases) {
        auto package = template_with_header(c.from.empty() ? "" : "<w:p/>");
        if (!c.from.empty()) {
            auto document = replaced(package.bytes("word/document.xml"), c.from, c.to);
            // The closing tag has to be renamed with the opening one. Otherwise the part would not
            // be well-formed XML, and the case would no longer test a document that merely lacks a
            // section.
            if (c.from == "<w:sectPr>") document = replaced(document, "</w:sectPr>", "</w:other>");
            package.set("word/document.xml", document);
        }
        // Reading stays outside the try block: these documents must still open, and a DocxError
        // thrown here must not count as the expected failure of the header step.
        auto doc = Document::read(package.to_bytes(), "variant.docx");
        try {
            apply_header_with_page_number(doc, "Name", "1.0", true);
            // Reached only when the header step threw nothing. ADD_FAILURE does not end the test,
            // so the remaining cases still run.
            ADD_FAILURE() << c.description;
        } catch (const DocxError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.description;
        }
    }
}

}  // namespace
}  // namespace velloran::docx
