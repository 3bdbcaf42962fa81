#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velloran::testing {

// The lines of `text`, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

// `text` without spaces and tabs: how lines are compared across readers that space words
// differently.
std::string without_blanks(std::string_view text);

// Page `page` (from 1) of `pdf` as pdftotext -layout reads it: its non-empty lines, blanks
// removed.
std::vector<std::string> pdf_page_lines(const std::string& pdf, std::size_t page);

// A word of a PDF page as pdftotext -bbox finds it: its left and right edges and its
// bottom, in points from the page's top left corner.
struct PdfWord {
    double x_min = 0, x_max = 0, y_max = 0;
    std::string text;
};

// The words of page `page` (from 1) of `pdf`, grouped into lines by their bottom edges:
// lines top to bottom, each one's words left to right.
std::vector<std::vector<PdfWord>> pdf_page_words(const std::string& pdf, std::size_t page);

// The printed columns of monospaced text from `left_edge` to `x`, each `column_width` points
// wide: a whole number for a place on the grid of columns.
double columns_from(double left_edge, double x, double column_width);

// Expects page `page`'s lines as read to be the lines expected, naming the first that is
// not.
void expect_same_lines(const std::vector<std::string>& read,
                       const std::vector<std::string>& expected, std::size_t page);

// The page count pdfinfo gives, -1 when it cannot read the file.
int pdf_page_count(const std::string& pdf);

// A field of pdfinfo's report on `pdf`, such as "Title", without the padding.
std::string pdf_info_field(const std::string& pdf, std::string_view field);

}  // namespace velloran::testing
