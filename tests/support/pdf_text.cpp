/*
 * Runs pdftotext and pdfinfo on a PDF and turns their output into values a test can compare. The
 * two page readers give the page as both first and last, so a run covers one page; a failed run is
 * recorded as a non-fatal failure and whatever it printed is still parsed. The page count comes
 * from the general field lookup, where a missing field means failure.
 */
#include "support/pdf_text.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "support/run_program.hpp"

namespace velloran::testing {

// Empty lines inside the text are kept, but a closing line end adds none.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string without_blanks(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t') kept += c;
    }
    return kept;
}

std::vector<std::string> pdf_page_lines(const std::string& pdf, std::size_t page) {
    const std::string number = std::to_string(page);
    const auto result = run_program(
        {"pdftotext", "-f", number, "-l", number, "-layout", "-enc", "UTF-8", pdf, "-"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    std::vector<std::string> lines;
    for (const std::string& line : lines_of(result.out)) {
        std::string text = without_blanks(line);
        // pdftotext writes a form feed after each page; left in, it would make a line of its own
        // or cling to another.
        std::erase(text, '\f');
        if (!text.empty()) lines.push_back(text);
    }
    return lines;
}

std::vector<std::vector<PdfWord>> pdf_page_words(const std::string& pdf, std::size_t page) {
    const std::string number = std::to_string(page);
    const auto result = run_program({"pdftotext", "-f", number, "-l", number, "-bbox", pdf, "-"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    pugi::xml_document html;
    EXPECT_TRUE(html.load_string(result.out.c_str())) << "pdftotext -bbox gave no XHTML";
    std::vector<PdfWord> words;
    for (const auto word : html.select_nodes("//word")) {
        const pugi::xml_node node = word.node();
        words.push_back({.x_min = node.attribute("xMin").as_double(),
                         .x_max = node.attribute("xMax").as_double(),
                         .y_max = node.attribute("yMax").as_double(),
                         .text = node.text().get()});
    }
    // The words of one line end within a point or two of each other, ideographs a little
    // higher than letters, whose boxes come from another font; lines lie over 10 points apart.
    std::ranges::sort(words, {}, &PdfWord::y_max);
    std::vector<std::vector<PdfWord>> lines;
    for (PdfWord& word : words) {
        // The gap is measured from the line's first word, which has its smallest bottom edge, so
        // small steps cannot chain lines together: of bottoms at 100, 102 and 104, the last starts
        // a new line, as 4 exceeds 3.
        if (lines.empty() || word.y_max - lines.back().front().y_max > 3) lines.emplace_back();
        lines.back().push_back(std::move(word));
    }
    for (auto& line : lines) std::ranges::sort(line, {}, &PdfWord::x_min);
    return lines;
}

double columns_from(double left_edge, double x, double column_width) {
    return (x - left_edge) / column_width;
}

void expect_same_lines(const std::vector<std::string>& read,
                       const std::vector<std::string>& expected, std::size_t page) {
    EXPECT_EQ(read.size(), expected.size()) << "lines on page " << page;
    // Stopping at the first mismatch keeps one missing line from reporting all that follow.
    for (std::size_t i = 0; i < std::min(read.size(), expected.size()); ++i) {
        EXPECT_EQ(read[i], expected[i]) << "page " << page << ", line " << i;
        if (read[i] != expected[i]) return;
    }
}

int pdf_page_count(const std::string& pdf) {
    const std::string pages = pdf_info_field(pdf, "Pages");
    return pages.empty() ? -1 : std::stoi(pages);
}

std::string pdf_info_field(const std::string& pdf, std::string_view field) {
    const auto info = run_program({"pdfinfo", pdf});
    for (const std::string& line : lines_of(info.out)) {
        // The colon must come right after the name, so "Page" matches neither "Pages:" nor "Page
        // size:".
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            const auto value = line.find_first_not_of(' ', field.size() + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    }
    return {};
}

}  // namespace velloran::testing
