#include "exhibit/source_line_cut.hpp"

#include <algorithm>
#include <utility>

#include "layout/page_format.hpp"

namespace velloran::exhibit {
namespace {

constexpr std::uint64_t half = layout::lines_per_half;

}  // namespace

// Every waiting line gives at least one printed line, and the oldest one goes as soon as the
// others give a half: a half and one lines fill the ring.
SourceLineCut::SourceLineCut(layout::LineLayout layout) : layout_(std::move(layout)), ring_(half + 1) {}

void SourceLineCut::add(std::string_view line, std::uint32_t file, std::uint64_t source_line) {
    if (head_.size() < half) {
        add_to_head(line, file, source_line);
        return;
    }
    add(line, file, source_line, layout_.printed_line_count(line, printed_));
}

void SourceLineCut::add(std::string_view line, std::uint32_t file, std::uint64_t source_line,
                        std::uint64_t printed) {
    if (head_.size() < half) {
        add_to_head(line, file, source_line);
        return;
    }
    program_lines_ += printed;
    wait(line, file, source_line, 0, printed);
}

void SourceLineCut::add_to_head(std::string_view line, std::uint32_t file,
                                std::uint64_t source_line) {
    layout_.lay_out(line, printed_);
    program_lines_ += printed_.size();
    std::size_t i = 0;
    for (; i < printed_.size() && head_.size() < half; ++i) {
        head_.push_back({std::string(printed_[i]), file, source_line});
    }
    if (i < printed_.size()) wait(line, file, source_line, i, printed_.size() - i);
}

void SourceLineCut::wait(std::string_view line, std::uint32_t file, std::uint64_t source_line,
                         std::uint64_t skipped, std::uint64_t printed) {
    std::size_t free_slot = ring_start_ + ring_size_;
    if (free_slot >= ring_.size()) free_slot -= ring_.size();
    WaitingLine& slot = ring_[free_slot];
    slot.text.assign(line);
    slot.file = file;
    slot.source_line = source_line;
    slot.skipped = skipped;
    slot.printed = printed;
    slot.last_printed.clear();
    ++ring_size_;
    ring_printed_ += printed;
    // The oldest line goes once the newer ones give a whole half by themselves.
    while (ring_printed_ - oldest().printed >= half) {
        ring_printed_ -= oldest().printed;
        if (++ring_start_ == ring_.size()) ring_start_ = 0;
        --ring_size_;
    }
}

void SourceLineCut::add_piece(std::string_view piece, std::uint32_t file,
                              std::uint64_t source_line) {
    if (!long_.open) {
        long_ = LongLine{};
        long_.open = true;
        long_.file = file;
        long_.source_line = source_line;
        long_.last.resize(half);
    }
    layout_.lay_out_piece(
        piece, long_.position, [this](std::string_view characters) { long_.current.append(characters); },
        [this] { take_long_line_printed(); });
}

// A printed line of a long line is full: into the first half while it has room, else into
// the ring of the line's last printed lines.
void SourceLineCut::take_long_line_printed() {
    if (head_.size() < half) {
        head_.push_back({long_.current, long_.file, long_.source_line});
        ++long_.in_head;
    } else {
        // The ring fills from its start; once full, the oldest gives way.
        std::size_t slot = static_cast<std::size_t>(long_.after_head);
        if (long_.after_head >= half) {
            slot = long_.last_start;
            if (++long_.last_start == half) long_.last_start = 0;
        }
        long_.last[slot].swap(long_.current);
        ++long_.after_head;
    }
    long_.current.clear();
}

void SourceLineCut::end_long_line() {
    take_long_line_printed();  // a line gives at least one printed line, if only an empty one
    program_lines_ += long_.in_head + long_.after_head;
    if (long_.after_head > 0) {
        const std::size_t kept = std::min<std::uint64_t>(long_.after_head, half);
        std::vector<std::string> last;
        last.reserve(kept);
        for (std::size_t i = 0; i < kept; ++i) {
            last.push_back(std::move(long_.last[(long_.last_start + i) % half]));
        }
        wait({}, long_.file, long_.source_line, long_.in_head, long_.after_head);
        std::size_t newest = ring_start_ + ring_size_ - 1;
        if (newest >= ring_.size()) newest -= ring_.size();
        ring_[newest].last_printed = std::move(last);
    }
    long_ = LongLine{};
}

void SourceLineCut::drop_long_line() {
    head_.resize(head_.size() - long_.in_head);
    long_ = LongLine{};
}

layout::ExhibitLines SourceLineCut::take() {
    layout::ExhibitLines exhibit;
    exhibit.program_lines = program_lines_;
    exhibit.head_end = head_.size();
    // The printed lines after the first half, up to a half of them: the last ones.
    const std::uint64_t tail = std::min(half, program_lines_ - head_.size());
    exhibit.tail_start = program_lines_ - tail;
    exhibit.lines = std::move(head_);
    std::uint64_t to_skip = ring_printed_ - tail;
    for (std::size_t n = 0; n < ring_size_; ++n) {
        const WaitingLine& waiting = ring_[(ring_start_ + n) % ring_.size()];
        if (!waiting.last_printed.empty()) {
            // Only the last of a long line's printed lines were kept: the cut never reaches
            // before them, as a half of the program's lines come after the first of them.
            const std::uint64_t not_kept = waiting.printed - waiting.last_printed.size();
            to_skip -= not_kept;
            for (const std::string& printed : waiting.last_printed) {
                if (to_skip > 0) {
                    --to_skip;
                    continue;
                }
                exhibit.lines.push_back({printed, waiting.file, waiting.source_line});
            }
            continue;
        }
        layout_.lay_out(waiting.text, printed_);
        for (std::size_t i = waiting.skipped; i < printed_.size(); ++i) {
            if (to_skip > 0) {
                --to_skip;
                continue;
            }
            exhibit.lines.push_back({std::string(printed_[i]), waiting.file, waiting.source_line});
        }
    }
    *this = SourceLineCut(std::move(layout_));
    return exhibit;
}

}  // namespace velloran::exhibit
