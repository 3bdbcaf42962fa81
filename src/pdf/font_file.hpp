#pragma once

#include <cairo.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "font_lookup.hpp"

namespace velloran::pdf {

// One installed font, opened through cairo, at whatever sizes the page draws it. cairo
// embeds what is drawn with it as one subset, whatever the sizes.
class FontFile {
public:
    // Fails with PdfError when cairo cannot open the font.
    explicit FontFile(FontPattern font);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // The font's glyph for `character`, 0 when it has none.
    unsigned long glyph(char32_t character);
    // How far the glyph moves the pen, in ems.
    double advance(unsigned long glyph);
    // The font at `size` points, its glyphs `narrowing` times their own width (1 draws them
    // as designed).
    cairo_scaled_font_t* scaled(double size, double narrowing = 1.0);
    const std::string& path() const noexcept { return path_; }

private:
    struct Scaled {
        double size = 0, narrowing = 0;
        cairo_scaled_font_t* font = nullptr;
    };
    cairo_scaled_font_t* create_scaled(double size, double narrowing);

    std::string path_;
    cairo_font_face_t* face_ = nullptr;
    // Only for reaching FreeType's face; it draws nothing.
    cairo_scaled_font_t* reference_ = nullptr;
    std::vector<Scaled> sizes_;
    std::unordered_map<unsigned long, double> advances_;
};

}  // namespace velloran::pdf
