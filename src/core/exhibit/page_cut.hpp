#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "exhibit/printed_line.hpp"

namespace velloran::exhibit {

// The printed lines that an exhibit's pages hold, in page order, and where they stand in
// the whole program.
struct ExhibitLines {
    std::vector<PrintedLine> lines;
    std::uint64_t program_lines = 0;  // printed lines in the whole program
    // The lines' places in the program, from 0: `lines` is [0, head_end) followed by
    // [tail_start, program_lines). When the whole program fits, head_end == tail_start.
    std::uint64_t head_end = 0;
    std::uint64_t tail_start = 0;

    bool is_cut() const noexcept { return head_end != tail_start; }
};

// Takes a program's printed lines one by one and keeps only what the exhibit needs: the
// first half's pages and a ring of the last half's, so memory stays flat however large the
// program. A program of at most two halves goes in whole, its last page holding the rest;
// a larger one gives the first half and the last half, each in full pages, so the last page
// ends at the program's last line.
class PageCut {
public:
    static constexpr std::size_t lines_per_page = 50;
    static constexpr std::size_t pages_per_half = 30;
    static constexpr std::size_t lines_per_half = lines_per_page * pages_per_half;

    // Takes the next printed line of the program. Once the ring is warm, a line's text goes
    // into a string that already has room for it.
    void add(std::string_view text, std::uint32_t file, std::uint64_t source_line);
    std::uint64_t program_lines() const noexcept { return program_lines_; }
    // Hands the kept lines over; the cut is empty afterwards.
    ExhibitLines take();

private:
    std::vector<PrintedLine> head_;
    std::vector<PrintedLine> tail_;  // a ring once full: the oldest line at tail_next_
    std::size_t tail_next_ = 0;
    std::uint64_t program_lines_ = 0;
};

}  // namespace velloran::exhibit
