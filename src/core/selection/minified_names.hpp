#pragma once

#include <string_view>

namespace velloran::selection {

// A file that bundlers and minifiers name as their output: jquery.min.js, app.bundle.js,
// 2.chunk.js, style.min.css, foo-min.js. The test ignores letter case.
bool is_minified_name(std::string_view file_name);

}  // namespace velloran::selection
