#pragma once

#include "font_file.hpp"

namespace velloran::pdf {

// The two fonts a page is drawn in: Liberation Mono, which has Courier New's metrics, for
// every character it has, and WenQuanYi Micro Hei for East Asian text and whatever else the
// first lacks. A character neither has is drawn as a question mark in a box that reads as
// U+FFFD, the replacement character, as U+FFFD itself is.
class PageFonts {
public:
    PageFonts();

    enum class Font { latin, east_asian };
    struct Pick {
        Font font = Font::latin;
        unsigned long glyph = 0;
        bool replaced = false;  // the glyph is the replacement's question mark
    };
    Pick pick(char32_t character);
    FontFile& font(Font which) noexcept { return which == Font::latin ? latin_ : east_asian_; }

    static constexpr char32_t replacement = U'\uFFFD';

private:
    FontFile latin_;
    FontFile east_asian_;
    Pick replacement_;
};

}  // namespace velloran::pdf
