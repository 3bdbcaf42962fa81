#include "check.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

/* A page of the exhibit's shape: an A4 PDF with a line of code in a FreeType font from the
   file named on the command line (no fontconfig), the font embedded as a subset. */
int main(int argc, char **argv) {
    if (report_version("cairo", cairo_version_string(), argv[1]) != 0) return 1;
    if (argc < 4) return fail("cairo", "usage: check_cairo VERSION FONT PDF");
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[2], 0, &face) != 0)
        return fail("cairo", "could not open the font");
    cairo_font_face_t *font = cairo_ft_font_face_create_for_ft_face(face, 0);

    cairo_surface_t *surface = cairo_pdf_surface_create(argv[3], 595.28, 841.89);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "velloran check");
    cairo_t *cr = cairo_create(surface);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, 90, 100);
    cairo_show_text(cr, "int main(void) { return 0; }");
    cairo_show_page(cr);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t written = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    /* The face stays open: cairo's font caches may hold it until the process ends. */
    cairo_font_face_destroy(font);
    printf("cairo: drawing %s, PDF %s\n", cairo_status_to_string(drawn),
           cairo_status_to_string(written));
    return drawn == CAIRO_STATUS_SUCCESS && written == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
