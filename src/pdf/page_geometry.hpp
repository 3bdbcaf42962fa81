#pragma once

namespace velloran::pdf {

// The template's page in points (1/72 inch; the template counts in twips, 1/20 point): A4
// portrait, its margins and header distance, its 10 pt monospaced text on lines exactly
// 14 pt apart.
struct PageGeometry {
    static constexpr double width = 11906 / 20.0;
    static constexpr double height = 16838 / 20.0;
    static constexpr double left_margin = 822 / 20.0;
    static constexpr double right_margin = 822 / 20.0;
    static constexpr double top_margin = 1349 / 20.0;
    static constexpr double header_top = 720 / 20.0;
    static constexpr double font_size = 10.0;
    static constexpr double line_pitch = 14.0;
    // Liberation Mono's advance (1229 of 2048 units) at 10 pt: one printed column, the same
    // as Courier New's, so a column falls where a word processor puts it.
    static constexpr double column_advance = 1229.0 / 2048.0 * font_size;
    // East Asian text at the size whose em, the advance of its ideographs, is two columns:
    // its characters then follow one another without gaps, so a reader extracting the text
    // reads a line of them as one word rather than a character between spaces.
    static constexpr double east_asian_font_size = 2 * column_advance;
    // Where a line's baseline sits below the top of its 14 pt line: the font's ascent
    // (0.83 em) after half of what the exact pitch adds over the font's own height (1.13 em).
    static constexpr double baseline_drop = (line_pitch - 1.13 * font_size) / 2 + 0.83 * font_size;

    static constexpr double text_right() { return width - right_margin; }
    static constexpr double column_x(int column) { return left_margin + column * column_advance; }
    static constexpr double body_baseline(int line) {
        return top_margin + line * line_pitch + baseline_drop;
    }
    static constexpr double header_baseline() { return header_top + baseline_drop; }
};

}  // namespace velloran::pdf
