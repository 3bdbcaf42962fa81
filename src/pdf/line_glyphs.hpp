#pragma once

#include <cairo.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "page_fonts.hpp"
#include "visual_order.hpp"

namespace velloran::pdf {

// Glyphs of one font at one size in a row, with the text they stand for: cairo writes the text into the
// PDF's map from glyphs back to characters, so the page's text is extracted as written.
struct GlyphRun {
    cairo_scaled_font_t* font = nullptr;
    std::vector<cairo_glyph_t> glyphs;
    std::string text;
    std::vector<cairo_text_cluster_t> clusters;
};

// One printed line as glyphs placed column by column, as the layout counted them: each
// character at the left edge of its first column, so an East Asian wide character takes
// exactly two columns; a glyph narrower than its columns is centred in them (PageFonts
// narrows one that is wider). A run of right-to-left text stands right to left within the
// columns it takes (see order_visually).
class LineGlyphs {
public:
    explicit LineGlyphs(PageFonts& fonts) : fonts_(fonts) {}

    // Places `text` (valid UTF-8, as printed lines are) with its first column at `x` and its
    // baseline at `y`. A character no font has is drawn as a boxed question mark, read back
    // as U+FFFD, and added to `missing`.
    void place(std::string_view text, double x, double y, std::set<char32_t>& missing);
    // The runs of the line last placed.
    const GlyphRun* begin() const noexcept { return runs_.data(); }
    const GlyphRun* end() const noexcept { return runs_.data() + used_; }

    // The boxes around replaced characters, in points: left, baseline, width.
    struct Box {
        double x = 0, y = 0, width = 0;
    };
    const std::vector<Box>& boxes() const noexcept { return boxes_; }

    // The columns `text` takes on a printed line.
    static int columns(std::string_view text);

private:
    GlyphRun& run_for(cairo_scaled_font_t* font);

    PageFonts& fonts_;
    // Kept from line to line with their room, so that a page allocates nothing once warm.
    std::vector<GlyphRun> runs_;
    std::size_t used_ = 0;
    std::vector<Box> boxes_;
    std::vector<LineCharacter> characters_;
};

}  // namespace velloran::pdf
