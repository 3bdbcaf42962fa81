#include "font_file.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <memory>

#include "pdf_error.hpp"

namespace velloran::pdf {
namespace {

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

std::string text_of(const FcPattern* pattern, const char* key) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, key, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

// fontconfig always answers with some font; only the family asked for will do.
Pattern matching_font(std::string_view family, std::string_view package) {
    const std::string name(family);
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!wanted) throw PdfError("cannot look up the font \"" + name + "\"");
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    if (!found || text_of(found.get(), FC_FAMILY) != name) {
        throw PdfError("the font \"" + name + "\" is not installed (Debian package " +
                       std::string(package) + ")");
    }
    return found;
}

}  // namespace

FontFile::FontFile(std::string_view family, std::string_view package, double size) {
    const Pattern found = matching_font(family, package);
    path_ = text_of(found.get(), FC_FILE);
    face_ = cairo_ft_font_face_create_for_pattern(found.get());
    cairo_matrix_t font_matrix;
    cairo_matrix_init_scale(&font_matrix, size, size);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    scaled_font_ = cairo_scaled_font_create(face_, &font_matrix, &identity, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(scaled_font_) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(scaled_font_);
        cairo_font_face_destroy(face_);
        throw PdfError("cannot open the font file \"" + path_ + "\"");
    }
}

FontFile::~FontFile() {
    cairo_scaled_font_destroy(scaled_font_);
    cairo_font_face_destroy(face_);
}

unsigned long FontFile::glyph(char32_t character) {
    if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
    FT_Face face = cairo_ft_scaled_font_lock_face(scaled_font_);
    const unsigned long index = face ? FT_Get_Char_Index(face, character) : 0;
    cairo_ft_scaled_font_unlock_face(scaled_font_);
    glyphs_.emplace(character, index);
    return index;
}

double FontFile::advance(unsigned long glyph) {
    if (const auto known = advances_.find(glyph); known != advances_.end()) return known->second;
    cairo_glyph_t drawn{.index = glyph, .x = 0, .y = 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(scaled_font_, &drawn, 1, &extents);
    advances_.emplace(glyph, extents.x_advance);
    return extents.x_advance;
}

}  // namespace velloran::pdf
