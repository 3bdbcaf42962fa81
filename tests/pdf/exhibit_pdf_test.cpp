// The exhibit's PDF as poppler reads it: its pages, fonts, text and information.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "exhibit_pdf.hpp"
#include "pdf_error.hpp"
#include "support/pdf_text.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace velloran::pdf {
namespace {

using testing::pdf_page_lines;
using testing::without_blanks;

layout::ExhibitLines exhibit_of(const std::vector<std::string>& texts) {
    layout::ExhibitLines lines;
    for (const std::string& text : texts) lines.lines.push_back({.text = text});
    lines.program_lines = lines.head_end = lines.tail_start = texts.size();
    return lines;
}

// What page `page` (from 1) should read: the header, then the page's printed lines.
std::vector<std::string> expected_page(const layout::ExhibitLines& lines, std::size_t page,
                                       const std::string& title) {
    std::vector<std::string> expected{without_blanks(title) + std::to_string(page)};
    for (std::size_t i = (page - 1) * 50; i < std::min(lines.lines.size(), page * 50); ++i) {
        const std::string text = without_blanks(lines.lines[i].text);
        if (!text.empty()) expected.push_back(text);
    }
    return expected;
}

void expect_pages_read_as_lines(const std::string& pdf, const layout::ExhibitLines& lines,
                                const std::string& title) {
    const std::size_t pages = (lines.lines.size() + 49) / 50;
    ASSERT_EQ(testing::pdf_page_count(pdf), static_cast<int>(pages));
    for (std::size_t page = 1; page <= pages; ++page) {
        testing::expect_same_lines(pdf_page_lines(pdf, page), expected_page(lines, page, title),
                                   page);
    }
}

struct TextCase {
    std::string name;
    std::vector<std::string> lines;
};

class ExhibitPdfTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ExhibitPdfTextTest, EachPageReadsAsItsHeaderAndPrintedLines) {
    const testing::TempDir dir;
    const layout::ExhibitLines lines = exhibit_of(GetParam().lines);
    const std::string pdf = dir.at("exhibit.pdf");
    const PdfOutcome outcome = write_exhibit_pdf(lines, "测试软件", "V1.0", pdf);
    EXPECT_THAT(outcome.missing_characters, ::testing::IsEmpty());
    expect_pages_read_as_lines(pdf, lines, "测试软件 V1.0");
}

std::vector<std::string> numbered(std::string_view text, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(std::string(text) + " " + std::to_string(i));
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ExhibitPdfTextTest,
    ::testing::Values(
        TextCase{.name = "AsciiOnOnePage", .lines = numbered("int x = f(y);  // done", 7)},
        TextCase{.name = "IdeographsAreThemselvesNotRadicals",
                 .lines = numbered("日文人大 日 文 人 大", 3)},
        TextCase{.name = "ChineseAcrossThreePages",
                 .lines = numbered("    printf(\"软件著作权登记：%d\\n\", 页码); // 注释", 120)},
        TextCase{.name = "FullwidthFormsAndPunctuation",
                 .lines = numbered("ＡＢＣ１２３，。！？（）【】「」", 51)},
        TextCase{.name = "FullWidthLine", .lines = {std::string(85, 'x'), std::string(42, 'y')}}),
    [](const auto& info) { return info.param.name; });

TEST(ExhibitPdfFontsTest, EveryFontIsEmbeddedAsASubset) {
    const testing::TempDir dir;
    const std::string pdf = dir.at("fonts.pdf");
    write_exhibit_pdf(exhibit_of({"int main() { return 0; }", "// 中文 日文人大"}), "软件", "1.0", pdf);
    const auto fonts = testing::run_program({"pdffonts", pdf});
    ASSERT_EQ(fonts.exit_code, 0) << fonts.err;
    const std::vector<std::string> rows = testing::lines_of(fonts.out);
    ASSERT_GE(rows.size(), 4U);  // two heading rows, then one row per font
    bool latin = false, east_asian = false;
    for (std::size_t i = 2; i < rows.size(); ++i) {
        EXPECT_THAT(rows[i], ::testing::MatchesRegex(R"(\w{6}\+\S+ .* yes yes yes .*)")) << rows[i];
        latin = latin || rows[i].find("LiberationMono") != std::string::npos;
        east_asian = east_asian || rows[i].find("WenQuanYiMicroHei") != std::string::npos;
    }
    EXPECT_TRUE(latin);
    EXPECT_TRUE(east_asian);
}

TEST(ExhibitPdfCharactersTest, ACharacterNoFontHasIsDrawnAsTheReplacementAndNamed) {
    const testing::TempDir dir;
    const std::string pdf = dir.at("emoji.pdf");
    const PdfOutcome outcome =
        write_exhibit_pdf(exhibit_of({"ok \U0001F600 \U0001F600 end"}), "软件", "1.0", pdf);
    EXPECT_THAT(outcome.missing_characters, ::testing::ElementsAre(U'\U0001F600'));
    EXPECT_EQ(pdf_page_lines(pdf, 1).at(1), "ok\uFFFD\uFFFDend");
}

TEST(ExhibitPdfInfoTest, TitleCreatorAndAFixedCreationDate) {
    const testing::TempDir dir;
    const auto lines = exhibit_of(numbered("line", 60));
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    write_exhibit_pdf(lines, "测试软件", "V2.1", dir.at("a.pdf"));
    write_exhibit_pdf(lines, "测试软件", "V2.1", dir.at("b.pdf"));
    ::unsetenv("SOURCE_DATE_EPOCH");
    const std::string pdf = dir.at("a.pdf");
    EXPECT_EQ(testing::pdf_info_field(pdf, "Title"), "测试软件 V2.1");
    EXPECT_EQ(testing::pdf_info_field(pdf, "Creator"), "velloran");
    EXPECT_EQ(testing::pdf_info_field(pdf, "CreationDate"), "Tue Nov 14 22:13:20 2023 UTC");
    EXPECT_EQ(testing::pdf_info_field(pdf, "Page size"), "595.3 x 841.9 pts (A4)");
    EXPECT_EQ(testing::read_file(pdf), testing::read_file(dir.at("b.pdf")));
}

TEST(ExhibitPdfSaveTest, AFailedWriteLeavesTheExistingFileAsItWas) {
    const testing::TempDir dir;
    const std::string pdf = dir.write("exhibit.pdf", "the old file");
    // A printed line is valid UTF-8; this one fails on the second page.
    auto lines = exhibit_of(numbered("line", 60));
    lines.lines[55].text = "bad \xFF byte";
    EXPECT_THROW(write_exhibit_pdf(lines, "软件", "1.0", pdf), PdfError);
    EXPECT_EQ(testing::read_file(pdf), "the old file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ExhibitPdfSaveTest, AMissingFolderFailsNamingThePath) {
    const testing::TempDir dir;
    const std::string pdf = dir.at("no/such/exhibit.pdf");
    try {
        write_exhibit_pdf(exhibit_of({"x"}), "软件", "1.0", pdf);
        FAIL() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(pdf));
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace velloran::pdf
