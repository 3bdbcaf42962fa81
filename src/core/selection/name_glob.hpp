#pragma once

#include <string_view>

namespace velloran::selection {

// Whether `name` matches the shell pattern `pattern` as fnmatch(3) matches it in the "C"
// locale without flags (or with FNM_CASEFOLD when `ignore_case`): '*' any bytes, '?' one
// byte, bracket expressions with '!' or '^', byte ranges and the "C" locale's classes
// ("[:alpha:]" ...), '\' quoting the byte after it; a '[' never closed stands for itself,
// and a pattern ending in a lone '\' matches nothing. ASCII letters alone fold. Collating
// symbols ("[.x.]"), equivalence classes ("[=x=]") and a range that ends in a class are not
// read as fnmatch reads them: ignore files do not hold them.
//
// The ignore rules match names with it rather than with fnmatch, which Windows lacks, so
// that a rule leaves out the same files on every system.
bool name_matches_glob(std::string_view pattern, std::string_view name, bool ignore_case);

}  // namespace velloran::selection
