#include "check.h"

#include <zip.h>

/* Writes a zip with one deflated entry into memory and reads the entry back. */
int main(int argc, char **argv) {
    (void)argc;
    if (report_version("libzip", zip_libzip_version(), argv[1]) != 0) return 1;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(NULL, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == NULL) return fail("libzip", "could not open an archive in memory");
    static const char text[] = "int main(void) { return 0; } int main(void) { return 0; }";
    zip_source_t *entry = zip_source_buffer(archive, text, sizeof text - 1, 0);
    const zip_int64_t index = zip_file_add(archive, "word/document.xml", entry, 0);
    zip_set_file_compression(archive, (zip_uint64_t)index, ZIP_CM_DEFLATE, 9);
    if (zip_close(archive) != 0) return fail("libzip", "could not write the archive");

    zip_source_keep(buffer); /* each archive opened on the buffer takes one reference */
    zip_t *reread = zip_open_from_source(buffer, ZIP_RDONLY, &error);
    if (reread == NULL) return fail("libzip", "could not read the archive back");
    zip_stat_t stat;
    zip_stat(reread, "word/document.xml", 0, &stat);
    char back[sizeof text] = {0};
    zip_file_t *file = zip_fopen(reread, "word/document.xml", 0);
    zip_fread(file, back, sizeof back - 1);
    zip_fclose(file);
    printf("libzip: %llu bytes deflated to %llu\n", (unsigned long long)stat.size,
           (unsigned long long)stat.comp_size);
    const int same = strcmp(back, text) == 0 && stat.comp_method == ZIP_CM_DEFLATE;
    zip_discard(reread);
    zip_source_free(buffer);
    return same ? 0 : fail("libzip", "read back other bytes");
}
