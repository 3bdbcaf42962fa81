/*
 * Gathers the printed lines of successive kept lines in one growing list.
 */
#include "layout/laid_out_lines.hpp"

#include "layout/page_format.hpp"

namespace velloran::layout {

LaidOutLines::LaidOutLines() : layout_(page_width) {}

void LaidOutLines::add(std::string_view kept_line) {
    if (kept_line.ends_with('\n')) kept_line.remove_suffix(1);
    layout_.lay_out(kept_line, printed_);
    for (std::size_t i = 0; i < printed_.size(); ++i) {
        // The text is copied because the next lay_out overwrites the buffer that printed_[i]
        // views.
        lines_.lines.push_back({.text = std::string(printed_[i])});
    }
    lines_.program_lines = lines_.head_end = lines_.tail_start = lines_.lines.size();
}

}  // namespace velloran::layout
