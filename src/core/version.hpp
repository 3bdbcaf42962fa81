#pragma once

#include <array>
#include <string_view>

// The version record, fixed when the program is built. Only `version` is shown to users.
namespace velloran {

extern const std::string_view version;
extern const std::array<int, 3> version_tuple;
// "g" and the short hash of the source repository's commit at build time, or "unknown".
extern const std::string_view commit_id;

}  // namespace velloran
