#pragma once

#include <string>
#include <vector>

namespace velloran::testing {

// `count` short kept lines of the kinds a code exhibit holds: indented with blanks or tabs,
// Chinese comments, and lines of exactly 85 columns. Each begins with its number, "L0001"
// and so on, and ends with a line feed except the last, which has none.
std::vector<std::string> numbered_code_lines(int count);

}  // namespace velloran::testing
