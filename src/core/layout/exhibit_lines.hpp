#pragma once

#include <cstdint>
#include <vector>

#include "layout/printed_line.hpp"

namespace velloran::layout {

// The printed lines that pages hold, in page order, and where they stand in the whole
// program: all of it, or the first and the last pages of a long one.
struct ExhibitLines {
    std::vector<PrintedLine> lines;
    std::uint64_t program_lines = 0;  // printed lines in the whole program
    // The lines' places in the program, from 0: `lines` is [0, head_end) followed by
    // [tail_start, program_lines). When the whole program fits, head_end == tail_start.
    std::uint64_t head_end = 0;
    std::uint64_t tail_start = 0;

    bool is_cut() const noexcept { return head_end != tail_start; }
};

}  // namespace velloran::layout
