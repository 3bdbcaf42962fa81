#include "check.h"

#include <zlib.h>

int main(int argc, char **argv) {
    (void)argc;
    if (report_version("zlib", zlibVersion(), argv[1]) != 0) return 1;
    static const char text[] = "int main(void) { return 0; } int main(void) { return 0; }";
    unsigned char packed[128];
    char unpacked[sizeof text];
    uLongf packed_size = sizeof packed, unpacked_size = sizeof unpacked;
    if (compress(packed, &packed_size, (const Bytef *)text, sizeof text) != Z_OK ||
        uncompress((Bytef *)unpacked, &unpacked_size, packed, packed_size) != Z_OK)
        return fail("zlib", "could not compress and uncompress");
    return strcmp(unpacked, text) == 0 ? 0 : fail("zlib", "uncompressed other bytes");
}
