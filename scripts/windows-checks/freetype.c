#include "check.h"

#include <ft2build.h>
#include FT_FREETYPE_H

/* The font file named on the command line, its glyph for "m" rendered. */
int main(int argc, char **argv) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return fail("freetype", "could not start");
    FT_Int major, minor, patch;
    FT_Library_Version(library, &major, &minor, &patch);
    char version[32];
    snprintf(version, sizeof version, "%d.%d.%d", major, minor, patch);
    if (report_version("freetype", version, argv[1]) != 0) return 1;
    if (argc < 3) return 0;
    FT_Face face;
    if (FT_New_Face(library, argv[2], 0, &face) != 0) return fail("freetype", "could not open the font");
    FT_Set_Pixel_Sizes(face, 0, 20);
    if (FT_Load_Char(face, 'm', FT_LOAD_RENDER) != 0) return fail("freetype", "could not render");
    printf("freetype: %s %s, \"m\" is %u by %u pixels\n", face->family_name, face->style_name,
           face->glyph->bitmap.width, face->glyph->bitmap.rows);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
