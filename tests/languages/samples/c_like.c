// expect: blank 3 comment 7 code 9
#include <stdio.h>

/* A block comment
 * over three lines.
 */
static const char* marker = "/* not a comment */";
static const char* line = "// nor this";

int main(void) { /* trailing */
    // a whole-line comment
    printf("%s %s\n", marker, line);
    /* a block */ return 0;
}
/* one */ /* two */

char c = '"'; /* opens
   and closes */
int after;
