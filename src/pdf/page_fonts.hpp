#pragma once

#include <cairo.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "font_file.hpp"
#include "font_lookup.hpp"

namespace velloran::pdf {

// The fonts a page is drawn in, in this order of preference for each character:
//   1. Liberation Mono, which has Courier New's metrics, at the page's text size;
//   2. AR PL UMing CN, a Song face like the document's SimSun, for East Asian text, at the
//      size whose em is two columns;
//   3. the installed font fontconfig prefers among those that have the character (see
//      FallbackFonts), at the text size for a one-column character and at the East Asian
//      size for a two-column one, looked up once for each character.
// A glyph wider than the columns the layout gave its character is narrowed to fit them, so
// that it never runs into its neighbour. Control characters are never looked up: no font
// draws them as what they are. A character no font has is drawn as a question mark in a box
// that reads as U+FFFD, the replacement character, as U+FFFD itself is.
class PageFonts {
public:
    PageFonts();
    ~PageFonts();
    PageFonts(const PageFonts&) = delete;
    PageFonts& operator=(const PageFonts&) = delete;

    // How one character is drawn.
    struct Pick {
        cairo_scaled_font_t* font = nullptr;
        unsigned long glyph = 0;
        double advance = 0;     // in points, as drawn
        bool replaced = false;  // the glyph is the replacement's question mark
    };
    // The glyph for `character`, which takes `columns` columns (1 or 2, as the layout counts
    // them for that character).
    const Pick& pick(char32_t character, int columns);

    static constexpr char32_t replacement = U'\uFFFD';

private:
    Pick find(char32_t character, int columns);
    Pick fallback(char32_t character, int columns);
    static Pick drawn(FontFile& font, unsigned long glyph, double size, int columns);

    FontFile latin_;
    FontFile east_asian_;
    Pick replacement_;
    FallbackFonts installed_;
    // The fallback fonts opened so far, by their place in fontconfig's list; null for a font
    // cairo cannot open.
    std::unordered_map<const FcPattern*, std::unique_ptr<FontFile>> fallbacks_;
    std::unordered_map<char32_t, Pick> picks_;
};

}  // namespace velloran::pdf
