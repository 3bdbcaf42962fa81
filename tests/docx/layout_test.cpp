// The template's layout as LibreOffice sets it: 50 code lines on every full page, the
// header on every page, page numbers at the right margin. Converted to PDF headless and read
// back with pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "docx/code_lines.hpp"
#include "docx/wordprocessing/document.hpp"
#include "docx/page_number.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace velloran::docx {
namespace {

struct Word {
    double x_min, x_max, y_min;
    std::string text;
};

// The words of each page, top to bottom and left to right, as pdftotext -bbox finds them.
std::vector<std::vector<Word>> pdf_words(const std::string& pdf) {
    const auto result = testing::run_program({"pdftotext", "-bbox", pdf, "-"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    pugi::xml_document html;
    EXPECT_TRUE(html.load_string(result.out.c_str()));
    std::vector<std::vector<Word>> pages;
    for (const auto page : html.select_nodes("//page")) {
        auto& words = pages.emplace_back();
        for (const auto word : page.node().children("word")) {
            words.push_back({word.attribute("xMin").as_double(), word.attribute("xMax").as_double(),
                             word.attribute("yMin").as_double(), word.text().get()});
        }
    }
    return pages;
}

// Words grouped into lines by their top edge.
std::vector<std::vector<Word>> text_lines(const std::vector<Word>& words) {
    std::map<long, std::vector<Word>> by_top;
    for (const auto& word : words) by_top[std::lround(word.y_min * 10)].push_back(word);
    std::vector<std::vector<Word>> lines;
    for (auto& [top, line] : by_top) lines.push_back(line);
    return lines;
}

TEST(TemplateLayout, LibreOfficeSetsFiftyCodeLinesOnEveryPageUnderTheHeader) {
    constexpr int line_count = 3000;
    constexpr int lines_per_page = 50;
    const testing::TempDir dir;

    auto doc = Document::open_template();
    auto paragraph = doc.first_paragraph();
    for (const auto& line : testing::numbered_code_lines(line_count)) paragraph.append_run(line);
    apply_header_with_page_number(doc, "测试软件", "V1.0", true);
    auto section = doc.first_section();
    const double right_edge = (section.page_width() - section.right_margin()) / 20.0;
    const double left_edge = section.left_margin() / 20.0;
    doc.save(dir.at("code.docx"));

    const auto converted = testing::run_program(
        {"soffice", "-env:UserInstallation=file://" + dir.at("profile"), "--headless",
         "--convert-to", "pdf", "--outdir", dir.path().string(), dir.at("code.docx")});
    ASSERT_EQ(converted.exit_code, 0) << converted.err;

    const auto pages = pdf_words(dir.at("code.pdf"));
    ASSERT_EQ(pages.size(), std::size_t{line_count / lines_per_page});
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const auto lines = text_lines(pages[page]);
        ASSERT_EQ(lines.size(), std::size_t{lines_per_page + 1}) << "page " << page + 1;

        const auto& header = lines.front();
        ASSERT_EQ(header.size(), 3u) << "page " << page + 1;
        EXPECT_EQ(header[0].text, "测试软件");
        EXPECT_NEAR(header[0].x_min, left_edge, 0.5);
        EXPECT_EQ(header[1].text, "V1.0");
        EXPECT_EQ(header[2].text, std::to_string(page + 1));
        EXPECT_NEAR(header[2].x_max, right_edge, 0.5) << "page " << page + 1;

        for (int row = 0; row < lines_per_page; ++row) {
            char tag[16];
            std::snprintf(tag, sizeof tag, "L%04d", static_cast<int>(page) * lines_per_page + row + 1);
            const auto& line = lines[static_cast<std::size_t>(row) + 1];
            EXPECT_EQ(line.front().text, tag) << "page " << page + 1 << ", line " << row + 1;
            EXPECT_LE(line.back().x_max, right_edge + 0.5) << tag;
        }
    }
}

}  // namespace
}  // namespace velloran::docx
