#include "check.h"

#include <pixman.h>

/* A red rectangle composited over a white image. */
int main(int argc, char **argv) {
    (void)argc;
    if (report_version("pixman", pixman_version_string(), argv[1]) != 0) return 1;
    uint32_t bits[16 * 16];
    pixman_image_t *target = pixman_image_create_bits(PIXMAN_a8r8g8b8, 16, 16, bits, 16 * 4);
    const pixman_color_t white = {0xffff, 0xffff, 0xffff, 0xffff};
    const pixman_color_t red = {0xffff, 0, 0, 0xffff};
    const pixman_box32_t all = {0, 0, 16, 16}, box = {4, 4, 12, 12};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &white, 1, &all);
    pixman_image_t *fill = pixman_image_create_solid_fill(&red);
    pixman_image_composite32(PIXMAN_OP_OVER, fill, NULL, target, 0, 0, 0, 0, box.x1, box.y1, 8, 8);
    pixman_image_unref(fill);
    pixman_image_unref(target);
    return bits[0] == 0xffffffffu && bits[5 * 16 + 5] == 0xffff0000u
               ? 0
               : fail("pixman", "composited the wrong pixels");
}
