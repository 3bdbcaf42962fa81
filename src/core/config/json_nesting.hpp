#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velloran {

// The offset of the first bracket in the JSON text `text` that opens an array or object
// nested more than `max_depth` levels deep (a bracket at the top opens level 1), or nothing.
// `text` must be JSON the reader has accepted: brackets inside texts are passed over by
// their quotes and escapes alone.
std::optional<std::size_t> find_nesting_deeper_than(std::string_view text,
                                                    std::size_t max_depth) noexcept;

}  // namespace velloran
