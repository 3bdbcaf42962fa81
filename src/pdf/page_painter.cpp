/*
 * Sets a page's header and body lines on cairo at fixed positions, and cuts an exhibit's lines
 * into pages. Each piece of text goes through one shared LineGlyphs, which turns it into glyph
 * runs and boxes that are drawn before the next piece overwrites them. Characters without a glyph
 * gather in one set across pages. The context must already be scaled to points.
 */
#include "page_painter.hpp"

#include <algorithm>

#include "exhibit_pdf.hpp"
#include "layout/page_format.hpp"
#include "page_geometry.hpp"

namespace velloran::pdf {

PagePainter::PagePainter(const layout::PdfHeader& header)
    : title_(header_title(header.software_name, header.software_version)),
      header_shown_(header.shown),
      page_numbers_(header.page_numbers) {}

void PagePainter::draw_page(cairo_t* context, std::span<const layout::PrintedLine> lines,
                            std::size_t number) {
    cairo_set_source_rgb(context, 0, 0, 0);
    if (header_shown_) draw_text(context, title_, PageGeometry::left_margin,
                                 PageGeometry::header_baseline());
    if (header_shown_ && page_numbers_) {
        const std::string page_number = std::to_string(number);
        // Right-aligned by counting columns: "12" takes two of about 6 points, so it starts near
        // 542.2 and ends at the right margin, 554.2.
        const double number_x = PageGeometry::text_right() -
                                LineGlyphs::columns(page_number) * PageGeometry::column_advance;
        draw_text(context, page_number, number_x, PageGeometry::header_baseline());
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        draw_text(context, lines[i].text, PageGeometry::left_margin,
                  PageGeometry::body_baseline(static_cast<int>(i)));
    }
}

void PagePainter::draw_text(cairo_t* context, std::string_view text, double x, double baseline) {
    line_.place(text, x, baseline, missing_);
    for (const GlyphRun& run : line_) {
        cairo_set_scaled_font(context, run.font);
        // The clusters tie the run's UTF-8 to its glyphs, so text and glyphs must come from the
        // same run.
        cairo_show_text_glyphs(context, run.text.data(), static_cast<int>(run.text.size()),
                               run.glyphs.data(), static_cast<int>(run.glyphs.size()),
                               run.clusters.data(), static_cast<int>(run.clusters.size()),
                               cairo_text_cluster_flags_t{});
    }
    for (const LineGlyphs::Box& box : line_.boxes()) {
        // From the font's descent to its ascent, inset so that neighbouring boxes stay apart.
        cairo_rectangle(context, box.x + 0.5, box.y - 0.8 * PageGeometry::font_size,
                        box.width - 1.0, 1.0 * PageGeometry::font_size);
    }
    // One stroke outlines the boxes of the whole line and clears the path, so none is drawn again
    // with the next line.
    if (!line_.boxes().empty()) {
        cairo_set_line_width(context, 0.5);
        cairo_stroke(context);
    }
}

std::size_t page_count(const layout::ExhibitLines& lines) noexcept {
    return layout::pages_of(lines.lines.size());
}

std::span<const layout::PrintedLine> page_lines(const layout::ExhibitLines& lines,
                                                 std::size_t index) noexcept {
    constexpr std::size_t per_page = layout::lines_per_page;
    const std::span<const layout::PrintedLine> all(lines.lines);
    const std::size_t first = std::min(all.size(), index * per_page);
    return all.subspan(first, std::min(per_page, all.size() - first));
}

}  // namespace velloran::pdf
