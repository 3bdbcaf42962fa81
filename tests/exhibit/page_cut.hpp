#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "layout/exhibit_lines.hpp"
#include "layout/page_format.hpp"

namespace velloran::exhibit {

// The tests' reference model of the exhibit's pages: SourceLineCut must give what this gives
// when fed every printed line of a program.
//
// Takes a program's printed lines one by one and keeps only what the exhibit needs: the
// first half's pages and a ring of the last half's, so memory stays flat however large the
// program. A program of at most two halves goes in whole, its last page holding the rest;
// a larger one gives the first half and the last half, each in full pages, so the last page
// ends at the program's last line.
class PageCut {
public:
    static constexpr std::size_t lines_per_page = layout::lines_per_page;
    static constexpr std::size_t lines_per_half = layout::lines_per_half;

    // Takes the next printed line of the program. Once the ring is warm, a line's text goes
    // into a string that already has room for it.
    void add(std::string_view text, std::uint32_t file, std::uint64_t source_line);
    std::uint64_t program_lines() const noexcept { return program_lines_; }
    // Hands the kept lines over; the cut is empty afterwards.
    layout::ExhibitLines take();

private:
    std::vector<layout::PrintedLine> head_;
    std::vector<layout::PrintedLine> tail_;  // a ring once full: the oldest line at tail_next_
    std::size_t tail_next_ = 0;
    std::uint64_t program_lines_ = 0;
};

}  // namespace velloran::exhibit
