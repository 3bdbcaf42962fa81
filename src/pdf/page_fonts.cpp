#include "page_fonts.hpp"

#include "page_geometry.hpp"
#include "pdf_error.hpp"

namespace velloran::pdf {

PageFonts::PageFonts()
    : latin_("Liberation Mono", "fonts-liberation2", PageGeometry::font_size),
      east_asian_("WenQuanYi Micro Hei", "fonts-wqy-microhei",
                  PageGeometry::east_asian_font_size) {
    // A question mark in a box rather than the fonts' own U+FFFD: after Liberation Mono's,
    // poppler ends the line of text, and WenQuanYi's is wider than a column.
    replacement_ = {.font = Font::latin, .glyph = latin_.glyph(U'?'), .replaced = true};
    if (replacement_.glyph == 0) {
        throw PdfError("the font \"" + latin_.path() + "\" has no question mark");
    }
}

PageFonts::Pick PageFonts::pick(char32_t character) {
    if (character == replacement) return replacement_;
    if (const auto glyph = latin_.glyph(character)) return {.font = Font::latin, .glyph = glyph};
    if (const auto glyph = east_asian_.glyph(character)) {
        return {.font = Font::east_asian, .glyph = glyph};
    }
    return replacement_;
}

}  // namespace velloran::pdf
