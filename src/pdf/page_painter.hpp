#pragma once

#include <cairo.h>

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "layout/exhibit_lines.hpp"
#include "layout/pdf_writer.hpp"
#include "line_glyphs.hpp"
#include "page_fonts.hpp"

namespace velloran::pdf {

// Draws an exhibit's pages onto a cairo context in the page's own units, points, whatever
// surface lies beneath: the PDF's pages and the window's preview of them are one drawing.
// Loads the page fonts once, and each fallback font when first needed, and reuses one line's
// glyph buffers from page to page.
class PagePainter {
public:
    explicit PagePainter(const layout::PdfHeader& header);

    // Draws page `number` (from 1): the header as asked for, then `lines` from the top of
    // the text area. The caller ends the page.
    void draw_page(cairo_t* context, std::span<const layout::PrintedLine> lines,
                   std::size_t number);
    // The characters no installed font has that the pages drawn so far hold, in code point
    // order.
    std::vector<char32_t> missing() const { return {missing_.begin(), missing_.end()}; }
    const std::string& title() const noexcept { return title_; }

private:
    void draw_text(cairo_t* context, std::string_view text, double x, double baseline);

    std::string title_;
    bool header_shown_ = true;
    bool page_numbers_ = true;
    PageFonts fonts_;
    LineGlyphs line_{fonts_};
    std::set<char32_t> missing_;
};

// The pages `lines` fill, 50 printed lines a page.
std::size_t page_count(const layout::ExhibitLines& lines) noexcept;
// The printed lines of page `index` (from 0).
std::span<const layout::PrintedLine> page_lines(const layout::ExhibitLines& lines,
                                                 std::size_t index) noexcept;

}  // namespace velloran::pdf
