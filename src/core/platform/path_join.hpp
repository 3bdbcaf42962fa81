#pragma once

#include <string>
#include <string_view>

namespace velloran {

// Joins `name` to `base` the way every path of a run is built: a name that begins with "/"
// stands alone (on Windows also one that begins with "\\" or a drive, "C:"); otherwise one
// "/" goes between them unless `base` is empty or already ends in a separator. Nothing is
// normalised, so "." and ".." segments, doubled separators and trailing separators stay
// exactly as written, and the ignore prefixes match the walked paths.
std::string path_join(std::string_view base, std::string_view name);

}  // namespace velloran
