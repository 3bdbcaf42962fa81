#include "check.h"

#include <re2/re2.h>
#include <string>

// re2 of 2022 reports no version, and its re2.pc says 0.0.0: the check prints the source's.
int main(int, char **argv) {
    printf("re2 %s (the source's date; the library itself names none)\n", argv[1]);
    const RE2 phone(R"((1[3-9]\d{9}))");
    re2::StringPiece line("call 13812345678 now");
    std::string found;
    if (!RE2::FindAndConsume(&line, phone, &found) || found != "13812345678")
        return fail("re2", "matched the wrong text");
    return 0;
}
