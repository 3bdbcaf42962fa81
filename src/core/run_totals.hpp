#pragma once

#include <cstdint>

namespace velloran {

// The lines a run has counted so far; each run owns its own.
struct RunTotals {
    std::uint64_t lines_extracted = 0;
    std::uint64_t lines_skipped_comments = 0;
    std::uint64_t lines_skipped_blank = 0;
};

}  // namespace velloran
