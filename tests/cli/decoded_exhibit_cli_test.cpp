// A project saved in GBK through velloran-cli --exhibit: its Chinese text, decoded, is what
// both the document and the PDF beside it show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_program.hpp"
#include "support/gbk_source.hpp"
#include "support/pdf_text.hpp"
#include "support/temp_dir.hpp"
#include "testing/docx_package.hpp"

namespace velloran {
namespace {

// The text of each of the body's paragraphs: the exhibit gives each printed line its own.
std::vector<std::string> paragraph_texts(const testing::DocxPackage& package) {
    std::vector<std::string> texts;
    const auto document = package.xml("word/document.xml");
    for (const pugi::xml_node paragraph :
         document->child("w:document").child("w:body").children("w:p")) {
        std::string text;
        for (const pugi::xpath_node run_text : paragraph.select_nodes(".//w:t")) {
            text += run_text.node().text().get();
        }
        texts.push_back(text);
    }
    return texts;
}

TEST(DecodedExhibitCli, GbkTextReachesTheDocumentAndThePdf) {
    const testing::TempDir dir;
    dir.write("User.java", testing::gbk_source);
    const auto result = testing::run_velloran_cli(
        {dir.path().string(), "--exhibit", "--name", "示例软件", "--software-version", "V1.0",
         "--pdf", "exhibit.pdf"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_THAT(result.out, ::testing::HasSubstr("Decoded: 1 file (User.java from GB18030)\n"));

    const std::vector<std::string> document_lines(std::begin(testing::gbk_source_code),
                                                  std::end(testing::gbk_source_code));
    std::vector<std::string> pdf_lines{"示例软件V1.01"};
    for (const std::string& line : document_lines) {
        pdf_lines.push_back(testing::without_blanks(line));
    }
    EXPECT_EQ(paragraph_texts(testing::DocxPackage::read(dir.at("code.docx"))), document_lines);
    EXPECT_EQ(testing::pdf_page_lines(dir.at("exhibit.pdf"), 1), pdf_lines);
}

}  // namespace
}  // namespace velloran
