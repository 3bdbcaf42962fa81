// expect: blank 1 comment 4 code 7
#include <string>

const std::string sql = R"sql(
-- part of the raw string )" still inside
/* and this */
)sql";
// a comment
const char* path = u8R"(C:\dir\)"; /* opens
   and closes */
int after;
/* last */
