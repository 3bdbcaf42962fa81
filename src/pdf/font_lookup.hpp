#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string_view>

namespace velloran::pdf {

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
// A font as fontconfig describes it: its file, its index in that file and how to draw it.
using FontPattern = std::unique_ptr<FcPattern, PatternRelease>;

// The installed font of `family`, refusing any other: fontconfig always answers with some
// font, but the page's columns depend on the very font asked for. `package` is the Debian
// package that installs it, for the error message.
FontPattern installed_family(std::string_view family, std::string_view package);

// The installed fonts that can stand in for a character the page's own fonts lack, in
// fontconfig's order of preference for monospaced text: monospaced faces, whose glyphs fill
// a column, before the rest. Only scalable fonts drawn in outlines: cairo draws a colour
// font's glyphs (colour emoji) into a PDF as pictures, which a reader cannot extract as
// text. fontconfig sorts them once, when first asked.
class FallbackFonts {
public:
    FallbackFonts() = default;
    ~FallbackFonts();
    FallbackFonts(const FallbackFonts&) = delete;
    FallbackFonts& operator=(const FallbackFonts&) = delete;

    // The first font in that order with a glyph for `character`, nullptr when none has one.
    // The pattern stays owned here; the same font gives the same pointer.
    const FcPattern* covering(char32_t character);
    // `font`, one of those given by `covering`, made ready to open.
    FontPattern prepared(const FcPattern* font);

private:
    void sort();

    FontPattern wanted_;
    FcFontSet* sorted_ = nullptr;
};

}  // namespace velloran::pdf
