// The exhibit's PDF against what it must match: lines of random text laid out as the exhibit
// lays them, and LibreOffice's rendering of the document of the same pages.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "exhibit/exhibit.hpp"
#include "exhibit/exhibit_document.hpp"
#include "exhibit_pdf.hpp"
#include "layout/line_layout.hpp"
#include "layout/page_format.hpp"
#include "support/pdf_text.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace velloran::pdf {
namespace {

using testing::pdf_page_lines;
using testing::without_blanks;

// Pieces of source text of the kinds a page must show or leave out: ASCII, ideographs,
// fullwidth forms, letters with combining marks, tabs, and controls that XML forbids.
constexpr std::array<std::string_view, 14> pieces{
    "int", " ", "x = 1;", "{}", "\t", "日文人大", "中文注释", "ＡＢＣ", "１２３，",
    "e\xCC\x81", "a\xCC\x88", "\x01", "\x1B[0m", "\x7F"};

std::string random_line(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 40);
    std::string line = "L";
    for (int i = length(random); i > 0; --i) line += pieces[piece(random)];
    return line;
}

layout::ExhibitLines random_exhibit(std::size_t source_lines, unsigned seed) {
    std::mt19937 random(seed);
    const layout::LineLayout layout(layout::page_width);
    layout::PrintedLines printed;
    layout::ExhibitLines lines;
    for (std::size_t i = 0; i < source_lines; ++i) {
        layout.lay_out(random_line(random), printed);
        for (std::size_t p = 0; p < printed.size(); ++p) {
            lines.lines.push_back({.text = std::string(printed[p])});
        }
    }
    lines.program_lines = lines.head_end = lines.tail_start = lines.lines.size();
    return lines;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// A line as our page reads: DEL, which no font draws, as the replacement character it is
// drawn as.
std::string as_read(std::string_view text) {
    std::string read = without_blanks(text);
    replace_all(read, "\x7F", "\xEF\xBF\xBD");
    return read;
}

std::vector<std::string> expected_page(const layout::ExhibitLines& lines, std::size_t page) {
    std::vector<std::string> expected{"软件1.0" + std::to_string(page)};
    for (std::size_t i = (page - 1) * 50; i < std::min(lines.lines.size(), page * 50); ++i) {
        if (const std::string text = as_read(lines.lines[i].text); !text.empty()) {
            expected.push_back(text);
        }
    }
    return expected;
}

class RandomPagesTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPagesTest, ThePdfReadsAsThePrintedLines) {
    const testing::TempDir dir;
    const layout::ExhibitLines lines = random_exhibit(300, GetParam());
    const std::string pdf = dir.at("random.pdf");
    EXPECT_EQ(write_exhibit_pdf(lines, "软件", "1.0", pdf).missing_characters,
              std::vector<char32_t>{U'\x7F'});
    const std::size_t pages = (lines.lines.size() + 49) / 50;
    ASSERT_EQ(testing::pdf_page_count(pdf), static_cast<int>(pages));
    for (std::size_t page = 1; page <= pages; ++page) {
        testing::expect_same_lines(pdf_page_lines(pdf, page), expected_page(lines, page), page);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPagesTest, ::testing::Values(1U, 2U, 3U));

TEST(LibreOfficePagesTest, ThePdfHasTheDocumentsPagesPageForPage) {
    const testing::TempDir dir;
    const layout::ExhibitLines lines = random_exhibit(150, 7);
    exhibit::write_exhibit_document(lines, "软件", "1.0", dir.at("exhibit.docx"));
    write_exhibit_pdf(lines, "软件", "1.0", dir.at("ours.pdf"));
    const auto converted = testing::run_program(
        {"soffice", "-env:UserInstallation=file://" + dir.at("profile"), "--headless",
         "--convert-to", "pdf", "--outdir", dir.path().string(), dir.at("exhibit.docx")});
    ASSERT_EQ(converted.exit_code, 0) << converted.err;
    const std::string theirs = dir.at("exhibit.pdf");
    const int pages = testing::pdf_page_count(dir.at("ours.pdf"));
    ASSERT_EQ(testing::pdf_page_count(theirs), pages);
    for (int page = 1; page <= pages; ++page) {
        const auto number = static_cast<std::size_t>(page);
        std::vector<std::string> shown = pdf_page_lines(theirs, number);
        for (std::string& line : shown) line = as_read(line);
        testing::expect_same_lines(pdf_page_lines(dir.at("ours.pdf"), number), shown, number);
    }
}

}  // namespace
}  // namespace velloran::pdf
