#include "exhibit/laid_out_lines.hpp"

#include "exhibit/exhibit.hpp"

namespace velloran::exhibit {

LaidOutLines::LaidOutLines() : layout_(Exhibit::page_width) {}

void LaidOutLines::add(std::string_view kept_line) {
    if (kept_line.ends_with('\n')) kept_line.remove_suffix(1);
    layout_.lay_out(kept_line, printed_);
    for (std::size_t i = 0; i < printed_.size(); ++i) {
        lines_.lines.push_back({.text = std::string(printed_[i])});
    }
    lines_.program_lines = lines_.head_end = lines_.tail_start = lines_.lines.size();
}

}  // namespace velloran::exhibit
