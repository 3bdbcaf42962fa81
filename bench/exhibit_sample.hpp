#pragma once

#include <cstddef>

#include "layout/exhibit_lines.hpp"

namespace velloran::bench {

// An exhibit of `pages` full pages of code with Chinese comments and strings, the same
// every time.
layout::ExhibitLines sample_exhibit(std::size_t pages);

}  // namespace velloran::bench
