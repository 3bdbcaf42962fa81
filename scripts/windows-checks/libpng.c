#include "check.h"

#include <png.h>
#include <stdlib.h>

/* An 8 by 8 grey picture written to memory and read back. */
int main(int argc, char **argv) {
    (void)argc;
    if (report_version("libpng", png_get_libpng_ver(NULL), argv[1]) != 0) return 1;
    png_byte pixels[64];
    for (int i = 0; i < 64; ++i) pixels[i] = (png_byte)(i * 4);
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 8;
    image.height = 8;
    image.format = PNG_FORMAT_GRAY;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, NULL, &size, 0, pixels, 0, NULL);
    void *file = malloc(size);
    if (!png_image_write_to_memory(&image, file, &size, 0, pixels, 0, NULL))
        return fail("libpng", image.message);

    png_image back;
    memset(&back, 0, sizeof back);
    back.version = PNG_IMAGE_VERSION;
    png_byte read[64];
    const int ok = png_image_begin_read_from_memory(&back, file, size) &&
                   png_image_finish_read(&back, NULL, read, 0, NULL);
    free(file);
    printf("libpng: %lu bytes\n", (unsigned long)size);
    return ok && memcmp(read, pixels, 64) == 0 ? 0 : fail("libpng", "read back other pixels");
}
