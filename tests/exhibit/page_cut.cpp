/*
 * Collects a program's first and last printed lines in bounded memory. Lines go to the head until
 * it is full, then to the tail, which from then on overwrites its oldest line; taking the result
 * puts the tail back in program order behind the head.
 */
#include "exhibit/page_cut.hpp"

#include <algorithm>
#include <utility>

namespace velloran::exhibit {

void PageCut::add(std::string_view text, std::uint32_t file, std::uint64_t source_line) {
    ++program_lines_;
    if (head_.size() < lines_per_half) {
        head_.push_back({std::string(text), file, source_line});
    } else if (tail_.size() < lines_per_half) {
        tail_.push_back({std::string(text), file, source_line});
    } else {
        layout::PrintedLine& oldest = tail_[tail_next_];
        oldest.text.assign(text);
        oldest.file = file;
        oldest.source_line = source_line;
        tail_next_ = (tail_next_ + 1) % lines_per_half;
    }
}

layout::ExhibitLines PageCut::take() {
    layout::ExhibitLines exhibit;
    exhibit.program_lines = program_lines_;
    exhibit.head_end = head_.size();
    // Equals head_end while nothing is cut; with 3001 lines it is 1501, one past it.
    exhibit.tail_start = program_lines_ - tail_.size();
    std::rotate(tail_.begin(), tail_.begin() + static_cast<std::ptrdiff_t>(tail_next_),
                tail_.end());
    exhibit.lines = std::move(head_);
    exhibit.lines.insert(exhibit.lines.end(), std::make_move_iterator(tail_.begin()),
                         std::make_move_iterator(tail_.end()));
    *this = PageCut();
    return exhibit;
}

}  // namespace velloran::exhibit
