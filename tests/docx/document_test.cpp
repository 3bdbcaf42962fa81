#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "docx/packaging/docx_error.hpp"
#include "docx/page_number.hpp"
#include "docx/wordprocessing/document.hpp"
#include "support/temp_dir.hpp"
#include "testing/docx_package.hpp"

namespace velloran::docx {
namespace {

using ::testing::HasSubstr;
using testing::DocxPackage;
using testing::replaced;

DocxPackage template_package() { return DocxPackage::read(testing::template_path()); }

void edit_part(DocxPackage& package, const std::string& part, std::string_view from,
               std::string_view to) {
    package.set(part, replaced(package.bytes(part), from, to));
}

TEST(Template, MeetsWhatTheCodeDocumentNeeds) {
    auto doc = Document::open_template();
    const auto paragraphs = doc.paragraphs();
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(testing::xml_text(paragraphs[0].node()),
              R"(<w:p><w:pPr><w:pStyle w:val="Code"/></w:pPr></w:p>)");
    auto section = doc.first_section();
    EXPECT_GT(section.text_width(), 0);
    EXPECT_EQ(section.default_header().paragraphs().size(), 1u);
}

struct ReadCase {
    std::string name;
    std::function<std::string()> bytes;
    std::string message;
};

TEST(Document, ReadingSomethingThatIsNoWordDocumentNamesItAndTheFault) {
    const auto variant = [](std::function<void(DocxPackage&)> edit) {
        return [edit] {
            auto package = template_package();
            edit(package);
            return package.to_bytes();
        };
    };
    const std::vector<ReadCase> cases = {
        {"not a zip", [] { return std::string("plain text, not a package"); },
         "\"variant.docx\" is not a Word document: it is not a zip archive"},
        {"empty", [] { return std::string(); }, "the package has no [Content_Types].xml"},
        {"no content types", variant([](auto& p) { p.remove("[Content_Types].xml"); }),
         "the package has no [Content_Types].xml"},
        {"no main part named", variant([](auto& p) {
             edit_part(p, "_rels/.rels", "relationships/officeDocument", "relationships/other");
         }),
         "the package names no main document part"},
        {"main part missing", variant([](auto& p) { p.remove("word/document.xml"); }),
         "its main document part \"word/document.xml\" is missing"},
        {"main part of another type", variant([](auto& p) {
             edit_part(p, "[Content_Types].xml", "document.main+xml", "template.main+xml");
         }),
         "has content type \"application/vnd.openxmlformats-officedocument.wordprocessingml."
         "template.main+xml\""},
        {"malformed XML", variant([](auto& p) { p.set("word/document.xml", "<w:document><w:body>"); }),
         "part \"word/document.xml\" is not well-formed XML"},
        {"no w:document", variant([](auto& p) {
             p.set("word/document.xml", "<document><body/></document>");
         }),
         "holds no w:document"},
        {"no body", variant([](auto& p) {
             edit_part(p, "word/document.xml", "<w:body>", "<w:other>");
             edit_part(p, "word/document.xml", "</w:body>", "</w:other>");
         }),
         "has no w:body"},
    };
    for (const auto& c : cases) {
        try {
            Document::read(c.bytes(), "variant.docx");
            ADD_FAILURE() << c.name << ": read without complaint";
        } catch (const DocxError& error) {
            EXPECT_THAT(error.what(), HasSubstr("variant.docx")) << c.name;
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.name;
        }
    }
}

TEST(Document, OpeningAFileThatCannotBeReadNamesThePath) {
    const testing::TempDir dir;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {dir.at("missing.docx"), "cannot read \"" + dir.at("missing.docx") + "\": No such file"},
        {dir.make_dir("folder.docx"), "cannot read \"" + dir.at("folder.docx") + "\": it is a folder"},
    };
    for (const auto& [path, message] : cases) {
        try {
            Document::open(path);
            ADD_FAILURE() << path;
        } catch (const DocxError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST(Document, ParagraphsAreTheDirectChildrenOfTheBodyOnly) {
    auto package = template_package();
    edit_part(package, "word/document.xml", "<w:sectPr>",
              "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
              "<w:sdt><w:sdtContent><w:p><w:r><w:t>control</w:t></w:r></w:p></w:sdtContent></w:sdt>"
              "<w:p><w:r><w:t>second</w:t></w:r></w:p><w:sectPr>");
    const auto doc = Document::read(package.to_bytes(), "variant.docx");
    const auto paragraphs = doc.paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].node(), doc.first_paragraph().node());
    EXPECT_EQ(testing::xml_text(paragraphs[1].node()), "<w:p><w:r><w:t>second</w:t></w:r></w:p>");
}

TEST(Document, ABodyWithoutParagraphFailsOnlyWhenTheCodeParagraphIsAskedFor) {
    auto package = template_package();
    edit_part(package, "word/document.xml", "<w:p>", "<w:tbl><w:tr><w:tc><w:p>");
    edit_part(package, "word/document.xml", "</w:p>", "</w:p></w:tc></w:tr></w:tbl>");
    auto doc = Document::read(package.to_bytes(), "variant.docx");
    EXPECT_TRUE(doc.paragraphs().empty());
    try {
        doc.first_paragraph();
        ADD_FAILURE() << "found a paragraph";
    } catch (const DocxError& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"variant.docx\": its body holds no paragraph"));
    }
    // A run that keeps no line still gets its header and its document.
    apply_header_with_page_number(doc, "Name", "1.0", true);
    const testing::TempDir dir;
    doc.save(dir.at("code.docx"));
    const auto saved = DocxPackage::read(dir.at("code.docx"));
    EXPECT_THAT(saved.bytes("word/document.xml"), HasSubstr("<w:tbl>"));
    EXPECT_THAT(saved.bytes("word/header1.xml"), HasSubstr("<w:t>Name 1.0</w:t>"));
}

TEST(Document, PartsThatAreNotEditedLeaveByteForByte) {
    auto doc = Document::open_template();
    for (int i = 0; i < 100; ++i) doc.first_paragraph().append_run("line\n");
    apply_header_with_page_number(doc, "Name", "1.0", true);
    const testing::TempDir dir;
    doc.save(dir.at("code.docx"));

    const auto original = template_package();
    const auto saved = DocxPackage::read(dir.at("code.docx"));
    EXPECT_EQ(saved.part_names(), original.part_names());
    for (const auto& name : original.part_names()) {
        if (name == "word/document.xml" || name == "word/header1.xml") continue;
        EXPECT_EQ(saved.bytes(name), original.bytes(name)) << name;
    }
}

TEST(Document, HandlesStayValidWhenTheDocumentMoves) {
    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    Document moved = std::move(doc);
    paragraph.append_run("after the move");
    const testing::TempDir dir;
    moved.save(dir.at("code.docx"));
    EXPECT_THAT(DocxPackage::read(dir.at("code.docx")).bytes("word/document.xml"),
                HasSubstr("<w:t>after the move</w:t>"));
}

}  // namespace
}  // namespace velloran::docx
