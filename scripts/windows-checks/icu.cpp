#include "check.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ures.h>
#include <unicode/uversion.h>

// The calls velloran makes (character types and properties, East Asian width, direction and
// mirroring, the bidi algorithm) need no data file: they work with ICU's stub data library.
int main(int, char **argv) {
    UVersionInfo info;
    u_getVersion(info);
    char version[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(info, version);
    if (report_version("icu", version, argv[1]) != 0) return 1;
    printf("icu: Unicode %s\n", U_UNICODE_VERSION);

    const bool properties =
        u_charType(U'A') == U_UPPERCASE_LETTER && u_charType(U'中') == U_OTHER_LETTER &&
        u_getIntPropertyValue(U'中', UCHAR_EAST_ASIAN_WIDTH) == U_EA_WIDE &&
        u_getIntPropertyValue(U'ｱ', UCHAR_EAST_ASIAN_WIDTH) == U_EA_HALFWIDTH &&
        u_charDirection(U'א') == U_RIGHT_TO_LEFT && u_charMirror(U'(') == U')' &&
        u_isgraph(U'a') && !u_isgraph(U'\u00a0');
    if (!properties) return fail("icu", "wrong character properties");

    // "ab אבג": the Hebrew letters at level 1, after the Latin ones at level 0.
    const UChar text[] = {u'a', u'b', u' ', u'א', u'ב', u'ג'};
    UErrorCode status = U_ZERO_ERROR;
    UBiDi *bidi = ubidi_openSized(6, 0, &status);
    ubidi_setPara(bidi, text, 6, UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel *levels = ubidi_getLevels(bidi, &status);
    const bool reordered = U_SUCCESS(status) && levels[0] == 0 && levels[3] == 1 && levels[5] == 1;
    ubidi_close(bidi);
    if (!reordered) return fail("icu", "wrong bidi levels");

    // No locale data is linked in, and none is wanted.
    status = U_ZERO_ERROR;
    UResourceBundle *bundle = ures_open(nullptr, "zh_CN", &status);
    printf("icu: locale data %s (%s)\n", U_SUCCESS(status) ? "present" : "absent", u_errorName(status));
    ures_close(bundle);
    return 0;
}
