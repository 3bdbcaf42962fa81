#include "page_fonts.hpp"

#include <algorithm>
#include <cmath>

#include "page_geometry.hpp"
#include "pdf_error.hpp"

namespace velloran::pdf {
namespace {

// Narrowing below this much over is not worth a font of its own: a column of DejaVu Sans
// Mono is 0.3 % wider than one of Liberation Mono.
constexpr double overhang_allowed = 1.02;

bool is_control(char32_t character) noexcept {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace

PageFonts::PageFonts()
    : latin_(installed_family("Liberation Mono", "fonts-liberation2")),
      east_asian_(installed_family("AR PL UMing CN", "fonts-arphic-uming")) {
    // A question mark in a box rather than the fonts' own U+FFFD: after Liberation Mono's,
    // poppler ends the line of text.
    const unsigned long question_mark = latin_.glyph(U'?');
    if (question_mark == 0) {
        throw PdfError("the font \"" + latin_.path() + "\" has no question mark");
    }
    replacement_ = drawn(latin_, question_mark, PageGeometry::font_size, 1);
    replacement_.replaced = true;
}

PageFonts::~PageFonts() = default;

const PageFonts::Pick& PageFonts::pick(char32_t character, int columns) {
    if (character == replacement) return replacement_;
    if (const auto known = picks_.find(character); known != picks_.end()) return known->second;
    return picks_.emplace(character, find(character, columns)).first->second;
}

PageFonts::Pick PageFonts::find(char32_t character, int columns) {
    if (const auto glyph = latin_.glyph(character)) {
        return drawn(latin_, glyph, PageGeometry::font_size, columns);
    }
    if (const auto glyph = east_asian_.glyph(character)) {
        return drawn(east_asian_, glyph, PageGeometry::east_asian_font_size, columns);
    }
    if (is_control(character)) return replacement_;
    return fallback(character, columns);
}

PageFonts::Pick PageFonts::fallback(char32_t character, int columns) {
    const FcPattern* found = installed_.covering(character);
    if (found == nullptr) return replacement_;
    auto [opened, fresh] = fallbacks_.try_emplace(found);
    if (fresh) {
        try {
            opened->second = std::make_unique<FontFile>(installed_.prepared(found));
        } catch (const PdfError&) {
            // A broken font file is left aside; the character is drawn as missing.
        }
    }
    FontFile* font = opened->second.get();
    const unsigned long glyph = font ? font->glyph(character) : 0;
    if (glyph == 0) return replacement_;
    const double size =
        columns == 2 ? PageGeometry::east_asian_font_size : PageGeometry::font_size;
    return drawn(*font, glyph, size, columns);
}

PageFonts::Pick PageFonts::drawn(FontFile& font, unsigned long glyph, double size, int columns) {
    const double room = columns * PageGeometry::column_advance;
    const double advance = font.advance(glyph) * size;
    if (advance <= room * overhang_allowed) {
        return {.font = font.scaled(size), .glyph = glyph, .advance = advance};
    }
    // In hundredths, so that glyphs of about the same width share one scaled font.
    const double narrowing = std::max(0.01, std::floor(room / advance * 100) / 100);
    return {.font = font.scaled(size, narrowing), .glyph = glyph, .advance = advance * narrowing};
}

}  // namespace velloran::pdf
