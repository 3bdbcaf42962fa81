#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace velloran::pdf {

// One installed font at the page's text size, found by its family name through fontconfig.
// cairo embeds what is drawn with it as a subset. Refuses to stand in another family for a
// missing one: the page's columns depend on the very font asked for.
class FontFile {
public:
    // `package` is the Debian package that installs the family, for the error message.
    FontFile(std::string_view family, std::string_view package, double size);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    cairo_scaled_font_t* scaled_font() const noexcept { return scaled_font_; }
    // The font's glyph for `character`, 0 when it has none.
    unsigned long glyph(char32_t character);
    // How far the glyph moves the pen, in points.
    double advance(unsigned long glyph);
    const std::string& path() const noexcept { return path_; }

private:
    std::string path_;
    cairo_font_face_t* face_ = nullptr;
    cairo_scaled_font_t* scaled_font_ = nullptr;
    std::unordered_map<char32_t, unsigned long> glyphs_;
    std::unordered_map<unsigned long, double> advances_;
};

}  // namespace velloran::pdf
