/* What every check prints: the library's version, and whether it is the one built. */
#ifndef VELLORAN_WINDOWS_CHECK_H
#define VELLORAN_WINDOWS_CHECK_H

#include <stdio.h>
#include <string.h>

static int report_version(const char *name, const char *version, const char *expected) {
    printf("%s %s\n", name, version);
    if (expected[0] != '\0' && strcmp(version, expected) != 0) {
        printf("%s: expected version %s\n", name, expected);
        return 1;
    }
    return 0;
}

static int fail(const char *name, const char *what) {
    printf("%s: %s\n", name, what);
    return 1;
}

#endif
