// The exhibit's PDF as poppler reads it: its pages, fonts, text and information.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "exhibit_pdf.hpp"
#include "page_geometry.hpp"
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
        east_asian = east_asian || rows[i].find("UMingCN") != std::string::npos;
    }
    EXPECT_TRUE(latin);
    EXPECT_TRUE(east_asian);
}

// The fonts pdffonts lists, without their subset tags, each checked to be an embedded subset.
std::vector<std::string> embedded_subsets(const std::string& pdf) {
    const auto fonts = testing::run_program({"pdffonts", pdf});
    EXPECT_EQ(fonts.exit_code, 0) << fonts.err;
    const std::vector<std::string> rows = testing::lines_of(fonts.out);
    std::vector<std::string> names;
    for (std::size_t i = 2; i < rows.size(); ++i) {
        EXPECT_THAT(rows[i], ::testing::MatchesRegex(R"(\w{6}\+\S+ .* yes yes yes .*)")) << rows[i];
        const std::size_t tag_end = rows[i].find('+') + 1;
        names.push_back(rows[i].substr(tag_end, rows[i].find(' ') - tag_end));
    }
    return names;
}

// poppler marks a right-to-left word it reads with embedding controls (U+202A to U+202E).
std::string without_embedding_marks(std::string text) {
    for (const std::string_view mark : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E"}) {
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.erase(at, mark.size());
        }
    }
    return text;
}

TEST(ExhibitPdfFallbackTest, CharactersThePageFontsLackAreDrawnInInstalledFontsAndReadBack) {
    const testing::TempDir dir;
    const std::string pdf = dir.at("symbols.pdf");
    const std::string line =
        "⏏ ⚠ ⏳ ‿ ◠ → ← ┌─┐ مرحبا ქართული Привет Ωμέγα \U0001F600 \U0001F680 ⽇";
    const PdfOutcome outcome = write_exhibit_pdf(exhibit_of({line}), "软件", "1.0", pdf);
    EXPECT_THAT(outcome.missing_characters, ::testing::IsEmpty());
    EXPECT_EQ(without_embedding_marks(pdf_page_lines(pdf, 1).at(1)), without_blanks(line));
    // Box drawing, arrows, Cyrillic and Greek are Liberation Mono's, the Kangxi radical the
    // Chinese face's; the rest come from the fonts installed beside them.
    EXPECT_THAT(embedded_subsets(pdf),
                ::testing::IsSupersetOf({"LiberationMono", "UMingCN", "DejaVuSansMono", "Symbola"}));
}

TEST(ExhibitPdfFallbackTest, EveryGlyphStaysInTheColumnsOfItsCharacter) {
    // Each after two letters and a blank: it starts at column 3.
    const struct {
        std::string character;
        int columns;
        const char* drawn;
    } cases[] = {
        {.character = "x", .columns = 1, .drawn = "Liberation Mono"},
        {.character = "日", .columns = 2, .drawn = "the Chinese face"},
        {.character = "①", .columns = 1, .drawn = "the Chinese face, wider than a column"},
        {.character = "ქ", .columns = 1, .drawn = "a monospaced fallback"},
        {.character = "م", .columns = 1, .drawn = "a monospaced fallback, right to left"},
        {.character = "⏳", .columns = 2, .drawn = "a symbol font"},
        {.character = "\U0001F600", .columns = 2, .drawn = "a proportional fallback"},
    };
    std::vector<std::string> texts;
    for (const auto& c : cases) texts.push_back("ab " + c.character);
    const testing::TempDir dir;
    const std::string pdf = dir.at("columns.pdf");
    write_exhibit_pdf(exhibit_of(texts), "软件", "1.0", pdf);
    std::vector<testing::PdfWord> words;
    for (auto& line : testing::pdf_page_words(pdf, 1)) {
        words.insert(words.end(), line.begin(), line.end());
    }
    const auto column = [](double x) {
        return testing::columns_from(PageGeometry::left_margin, x, PageGeometry::column_advance);
    };
    constexpr double on_grid = 0.05;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn);
        const auto word = std::ranges::find(words, c.character, &testing::PdfWord::text);
        ASSERT_NE(word, words.end());
        EXPECT_GE(column(word->x_min), 3 - on_grid);
        EXPECT_LE(column(word->x_max), 3 + c.columns + on_grid);
        // Centred: as much room on either side.
        EXPECT_NEAR(column(word->x_min) - 3, 3 + c.columns - column(word->x_max), on_grid);
    }
}

TEST(ExhibitPdfCharactersTest, OnlyACharacterNoInstalledFontHasIsDrawnAsTheReplacementAndNamed) {
    const struct {
        const char* name;
        std::string line;
        std::vector<char32_t> missing;
        std::string read;
    } cases[] = {
        {.name = "private use, in no font",
         .line = "ok \U000F0000 \U000F0000 end",
         .missing = {U'\U000F0000'},
         .read = "ok\uFFFD\uFFFDend"},
        {.name = "a control character, whatever a font maps it to",
         .line = "ok \x7F end",
         .missing = {U'\x7F'},
         .read = "ok\uFFFDend"},
        {.name = "U+FFFD itself, drawn as the others are",
         .line = "ok \uFFFD end",
         .missing = {},
         .read = "ok\uFFFDend"},
        {.name = "an emoji, which an installed font draws in outlines",
         .line = "ok \U0001F600 end",
         .missing = {},
         .read = "ok\U0001F600end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::TempDir dir;
        const std::string pdf = dir.at("characters.pdf");
        const PdfOutcome outcome = write_exhibit_pdf(exhibit_of({c.line}), "软件", "1.0", pdf);
        EXPECT_EQ(outcome.missing_characters, c.missing);
        EXPECT_EQ(pdf_page_lines(pdf, 1).at(1), c.read);
    }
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
