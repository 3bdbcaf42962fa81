#include "line_glyphs.hpp"

#include <algorithm>
#include <cstdint>

#include "layout/column_width.hpp"
#include "page_geometry.hpp"
#include "pdf_error.hpp"
#include "text/utf8.hpp"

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
    int column = 0;
    for_each_character(text, [&](char32_t character, std::string_view bytes) {
        const int width = layout::column_width(character);
        if (width == 0) return;
        const PageFonts::Pick pick = fonts_.pick(character);
        if (pick.replaced) {
            if (character != PageFonts::replacement) missing.insert(character);
            bytes = replacement_utf8;
            boxes_.push_back({.x = x + column * PageGeometry::column_advance, .y = y,
                              .width = width * PageGeometry::column_advance});
        }
        FontFile& font = fonts_.font(pick.font);
        const double room = width * PageGeometry::column_advance;
        // A mark that combines with the character before has no advance of its own: it stays
        // at its column's edge, where the font draws it over that character.
        const double advance = font.advance(pick.glyph);
        const double centring = advance > 0 ? std::max(0.0, (room - advance) / 2) : 0.0;
        GlyphRun& run = run_for(pick.font);
        run.glyphs.push_back({.index = pick.glyph, .x = x + column * PageGeometry::column_advance + centring, .y = y});
        run.clusters.push_back({.num_bytes = static_cast<int>(bytes.size()), .num_glyphs = 1});
        run.text.append(bytes);
        column += width;
    });
}

GlyphRun& LineGlyphs::run_for(PageFonts::Font font) {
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
