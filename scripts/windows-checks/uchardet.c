#include "check.h"

#include <uchardet/uchardet.h>

/* "这是中文的源程序注释" in GB18030. */
static const char gb18030[] =
    "\xd5\xe2\xca\xc7\xd6\xd0\xce\xc4\xb5\xc4\xd4\xb4\xb3\xcc\xd0\xf2\xd7\xa2\xca\xcd"
    "\xa3\xac\xd3\xc3\xd3\xda\xb2\xe2\xca\xd4\xb1\xe0\xc2\xeb\xb5\xc4\xca\xb6\xb1\xf0";

int main(int argc, char **argv) {
    (void)argc;
    if (report_version("uchardet", PC_VERSION, argv[1]) != 0) return 1;
    uchardet_t detector = uchardet_new();
    uchardet_handle_data(detector, gb18030, sizeof gb18030 - 1);
    uchardet_data_end(detector);
    const char *charset = uchardet_get_charset(detector);
    printf("uchardet: guessed %s\n", charset);
    const int right = strcmp(charset, "GB18030") == 0;
    uchardet_delete(detector);
    return right ? 0 : fail("uchardet", "guessed wrong");
}
