#pragma once

namespace velloran {

// Returns the first line feed or carriage return in [first, last), or `last`. Sets
// `saw_non_ascii` when a byte at or above 0x80 comes before it, so that lines of plain
// ASCII need no UTF-8 check.
const char* find_line_end(const char* first, const char* last, bool& saw_non_ascii) noexcept;

}  // namespace velloran
