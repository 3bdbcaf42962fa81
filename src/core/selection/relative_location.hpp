#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velloran::selection {

// Where `path` lies inside `base` once both are resolved on disk (symbolic links, "..",
// relative forms): "" for `base` itself, else a '/'-separated path ending in '/'. None when
// `path` lies outside `base` or either cannot be resolved.
std::optional<std::string> folder_inside(std::string_view base, std::string_view path);

}  // namespace velloran::selection
