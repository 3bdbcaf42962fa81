#pragma once

#include <cstddef>

#include "exhibit/page_cut.hpp"

namespace velloran::bench {

// An exhibit of `pages` full pages of code with Chinese comments and strings, the same
// every time.
exhibit::ExhibitLines sample_exhibit(std::size_t pages);

}  // namespace velloran::bench
