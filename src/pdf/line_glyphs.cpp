#include "line_glyphs.hpp"

#include <algorithm>
#include <cstdint>

#include "layout/column_width.hpp"
#include "page_geometry.hpp"
#include "pdf_error.hpp"
#include "text/utf8.hpp"
#include "visual_order.hpp"

namespace velloran::pdf {
namespace {

constexpr std::string_view replacement_utf8 = "\xEF\xBF\xBD";

template <typename Visit>
void for_each_character(std::string_view text, Visit visit) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t start = offset;
        const std::int32_t character = utf8::next_code_point(text, offset);
        if (character < 0) throw PdfError("a printed line is not valid UTF-8");
        visit(static_cast<char32_t>(character), text.substr(start, offset - start));
    }
}

}  // namespace

int LineGlyphs::columns(std::string_view text) {
    int total = 0;
    for_each_character(text, [&](char32_t character, std::string_view) {
        total += layout::column_width(character);
    });
    return total;
}

void LineGlyphs::place(std::string_view text, double x, double y, std::set<char32_t>& missing) {
    used_ = 0;
    boxes_.clear();
    characters_.clear();
    bool right_to_left = false;
    for_each_character(text, [&](char32_t character, std::string_view bytes) {
        const int width = layout::column_width(character);
        if (width == 0) return;
        characters_.push_back(
            {.character = character, .drawn = character, .bytes = bytes, .columns = width});
        right_to_left = right_to_left || is_right_to_left(character);
    });
    if (right_to_left) order_visually(characters_);
    int column = 0;
    for (const LineCharacter& placed : characters_) {
        const double left = x + column * PageGeometry::column_advance;
        const double room = placed.columns * PageGeometry::column_advance;
        const PageFonts::Pick& pick = fonts_.pick(placed.drawn, placed.columns);
        std::string_view bytes = placed.bytes;
        if (pick.replaced) {
            if (placed.character != PageFonts::replacement) missing.insert(placed.character);
            bytes = replacement_utf8;
            boxes_.push_back({.x = left, .y = y, .width = room});
        }
        // A mark that combines with the character before has no advance of its own: it stays
        // at its column's edge, where the font draws it over that character.
        const double centring = pick.advance > 0 ? std::max(0.0, (room - pick.advance) / 2) : 0.0;
        GlyphRun& run = run_for(pick.font);
        run.glyphs.push_back({.index = pick.glyph, .x = left + centring, .y = y});
        run.clusters.push_back({.num_bytes = static_cast<int>(bytes.size()), .num_glyphs = 1});
        run.text.append(bytes);
        column += placed.columns;
    }
}

GlyphRun& LineGlyphs::run_for(cairo_scaled_font_t* font) {
    if (used_ > 0 && runs_[used_ - 1].font == font) return runs_[used_ - 1];
    if (used_ == runs_.size()) runs_.emplace_back();
    GlyphRun& run = runs_[used_++];
    run.font = font;
    run.glyphs.clear();
    run.text.clear();
    run.clusters.clear();
    return run;
}

}  // namespace velloran::pdf
