// velloran-cli's normal run writing PDFs: the kept lines laid out as the exhibit lays them,
// 50 printed lines a page, with the header as asked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "docx/wordprocessing/document.hpp"
#include "support/cli_program.hpp"
#include "support/pdf_text.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// 60 lines of a C file; line 7 is 102 columns wide and takes two printed lines; line 3 holds
// tabs, which go to the next multiple of four columns, and ideographs, two columns each.
std::string sixty_lines() {
    std::string text;
    for (int i = 1; i <= 60; ++i) {
        if (i == 7) {
            text += "x7 = \"" + std::string(94, 'w') + "\";\n";
        } else if (i == 3) {
            text += "\ty3 = 1;\t// 日文人大 ok\n";
        } else {
            const std::string number = std::to_string(i);
            text.append("x").append(number).append(" = ").append(number).append(";\n");
        }
    }
    return text;
}

struct RunCase {
    const char* name;
    std::vector<std::string> options;
    std::string pdf;                       // the PDF the run writes
    bool docx_too;                         // whether code.docx is written beside it
    std::string header_of_page_two;        // blanks removed; empty for no header
};

TEST(PdfCli, TheNormalRunsLinesAsPages) {
    const RunCase cases[] = {
        {.name = "-o x.pdf without a header", .options = {"-o", "x.pdf"}, .pdf = "x.pdf",
         .docx_too = false, .header_of_page_two = ""},
        {.name = "--pdf with the whole header",
         .options = {"--pdf", "x.pdf", "--name", "示例", "--software-version", "V2",
                     "--page-number"},
         .pdf = "x.pdf", .docx_too = true, .header_of_page_two = "示例V22"},
        {.name = "-o X.PDF with page numbers only", .options = {"-o", "X.PDF", "--page-number"},
         .pdf = "X.PDF", .docx_too = false, .header_of_page_two = "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::TempDir dir;
        dir.write("main.c", sixty_lines());
        std::vector<std::string> arguments{dir.path().string(), "-n", "60"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const auto result = testing::run_velloran_cli(arguments);
        ASSERT_EQ(result.exit_code, 0) << result.err;
        const std::string pdf = dir.at(c.pdf);
        EXPECT_EQ(fs::exists(dir.at("code.docx")), c.docx_too);
        ASSERT_EQ(testing::pdf_page_count(pdf), 2);  // 61 printed lines
        const std::vector<std::string> page_one = testing::pdf_page_lines(pdf, 1);
        const std::size_t first = c.header_of_page_two.empty() ? 0 : 1;
        ASSERT_EQ(page_one.size(), first + 50);
        EXPECT_EQ(page_one[first], "x1=1;");
        EXPECT_EQ(page_one[first + 2], "y3=1;//日文人大ok");
        EXPECT_EQ(page_one[first + 6], "x7=\"" + std::string(79, 'w'));
        EXPECT_EQ(page_one[first + 7], std::string(15, 'w') + "\";");
        std::vector<std::string> page_two = testing::pdf_page_lines(pdf, 2);
        if (!c.header_of_page_two.empty()) {
            ASSERT_FALSE(page_two.empty());
            EXPECT_EQ(page_two.front(), c.header_of_page_two);
            page_two.erase(page_two.begin());
        }
        EXPECT_THAT(page_two, ::testing::ElementsAre("x50=50;", "x51=51;", "x52=52;", "x53=53;",
                                                     "x54=54;", "x55=55;", "x56=56;", "x57=57;",
                                                     "x58=58;", "x59=59;", "x60=60;"));
    }
}

// The words' places on the page, in the columns of the 10 pt monospaced text: the text reads
// the same wherever its blanks fall, so only the places show tabs, wide characters and the
// page number at the right margin.
TEST(PdfCli, TheWordsStandInTheirColumns) {
    const testing::TempDir dir;
    dir.write("main.c", sixty_lines());
    const auto result = testing::run_velloran_cli({dir.path().string(), "-n", "60", "-o", "x.pdf",
                                                   "--name", "示例", "--software-version", "V2",
                                                   "--page-number"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // The section is a handle into the document, which must outlive it.
    auto document = docx::Document::open_template();
    const auto section = document.first_section();
    const double left_edge = section.left_margin() / 20.0;
    const double right_edge = (section.page_width() - section.right_margin()) / 20.0;
    // 10 pt monospaced text, 0.6 em a column, as the PDF's widths (in thousandths of an em)
    // give it.
    const double column_width = 6.0;
    const auto column = [&](double x) { return testing::columns_from(left_edge, x, column_width); };
    constexpr double on_grid = 0.05;

    for (const std::size_t page : {1U, 2U}) {
        SCOPED_TRACE("page " + std::to_string(page));
        const auto lines = testing::pdf_page_words(dir.at("x.pdf"), page);
        ASSERT_FALSE(lines.empty());
        const auto& header = lines.front();
        ASSERT_EQ(header.size(), 3U);
        EXPECT_EQ(header[0].text, "示例");
        EXPECT_NEAR(header[0].x_min, left_edge, 0.5);
        EXPECT_EQ(header[2].text, std::to_string(page));
        EXPECT_NEAR(header[2].x_max, right_edge, 0.5);
    }

    const auto lines = testing::pdf_page_words(dir.at("x.pdf"), 1);
    ASSERT_EQ(lines.size(), 51U);
    // "\ty3 = 1;\t// 日文人大 ok": a tab at column 0 goes to 4, one at column 11 to 12; each
    // ideograph takes two columns, 15 to 23.
    const auto& tabbed = lines[3];
    struct Place {
        std::string text;
        double first, end;
    };
    const Place places[] = {{"y3", 4, 6},     {"=", 7, 8},           {"1;", 9, 11},
                            {"//", 12, 14},   {"日文人大", 15, 23}, {"ok", 24, 26}};
    ASSERT_EQ(tabbed.size(), std::size(places));
    for (std::size_t i = 0; i < tabbed.size(); ++i) {
        EXPECT_EQ(tabbed[i].text, places[i].text);
        EXPECT_NEAR(column(tabbed[i].x_min), places[i].first, on_grid) << places[i].text;
        EXPECT_NEAR(column(tabbed[i].x_max), places[i].end, on_grid) << places[i].text;
    }
    // Line 7's first printed line fills the 85 columns; its second starts at column 0.
    EXPECT_NEAR(column(lines[7].front().x_min), 0, on_grid);
    EXPECT_NEAR(column(lines[7].back().x_max), 85, on_grid);
    EXPECT_NEAR(column(lines[8].front().x_min), 0, on_grid);
    EXPECT_EQ(lines[8].front().text, std::string(15, 'w') + "\";");
}

TEST(PdfCli, TheNormalRunReportsThePdfBesideTheDocument) {
    const testing::TempDir dir;
    dir.write("main.c", "int x;\n");
    const auto result = testing::run_velloran_cli({dir.path().string(), "--pdf", "x.pdf"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("Code was extracted in: " + dir.at("code.docx") +
                                      "\n"));
    EXPECT_THAT(result.out, HasSubstr("PDF written to: " + dir.at("x.pdf") + "\n"));
}

}  // namespace
}  // namespace velloran
