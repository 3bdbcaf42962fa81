#include "font_file.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_ADVANCES_H

#include "pdf_error.hpp"

namespace velloran::pdf {
namespace {

std::string file_of(const FcPattern* pattern) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

// The face locked for FreeType's use while it lives.
class LockedFace {
public:
    explicit LockedFace(cairo_scaled_font_t* font)
        : font_(font), face_(cairo_ft_scaled_font_lock_face(font)) {}
    ~LockedFace() { cairo_ft_scaled_font_unlock_face(font_); }
    LockedFace(const LockedFace&) = delete;
    LockedFace& operator=(const LockedFace&) = delete;
    FT_Face get() const noexcept { return face_; }

private:
    cairo_scaled_font_t* font_;
    FT_Face face_;
};

}  // namespace

FontFile::FontFile(FontPattern font) : path_(file_of(font.get())) {
    face_ = cairo_ft_font_face_create_for_pattern(font.get());
    reference_ = create_scaled(1.0, 1.0);
    if (reference_ == nullptr) {
        cairo_font_face_destroy(face_);
        throw PdfError("cannot open the font file \"" + path_ + "\"");
    }
}

FontFile::~FontFile() {
    for (const Scaled& scaled : sizes_) cairo_scaled_font_destroy(scaled.font);
    cairo_scaled_font_destroy(reference_);
    cairo_font_face_destroy(face_);
}

cairo_scaled_font_t* FontFile::create_scaled(double size, double narrowing) {
    cairo_matrix_t font_matrix;
    cairo_matrix_init_scale(&font_matrix, size * narrowing, size);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face_, &font_matrix, &identity, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(scaled);
        return nullptr;
    }
    return scaled;
}

cairo_scaled_font_t* FontFile::scaled(double size, double narrowing) {
    for (const Scaled& known : sizes_) {
        if (known.size == size && known.narrowing == narrowing) return known.font;
    }
    cairo_scaled_font_t* font = create_scaled(size, narrowing);
    if (font == nullptr) throw PdfError("cannot open the font file \"" + path_ + "\"");
    sizes_.push_back({.size = size, .narrowing = narrowing, .font = font});
    return font;
}

unsigned long FontFile::glyph(char32_t character) {
    const LockedFace face(reference_);
    return face.get() ? FT_Get_Char_Index(face.get(), character) : 0;
}

double FontFile::advance(unsigned long glyph) {
    if (const auto known = advances_.find(glyph); known != advances_.end()) return known->second;
    const LockedFace face(reference_);
    FT_Fixed units = 0;
    double ems = 0;
    if (face.get() && face.get()->units_per_EM > 0 &&
        FT_Get_Advance(face.get(), static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE, &units) == 0) {
        ems = static_cast<double>(units) / face.get()->units_per_EM;
    }
    advances_.emplace(glyph, ems);
    return ems;
}

}  // namespace velloran::pdf
