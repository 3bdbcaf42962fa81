#include "exhibit/lines_between.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "layout/page_format.hpp"

namespace velloran::exhibit {
namespace {

// The printed line at `place` in a program whose exhibit lines are `part`.
layout::PrintedLine& line_at(layout::ExhibitLines& part, std::uint64_t place) {
    if (place < part.head_end) return part.lines[place];
    if (place < part.tail_start || place >= part.program_lines) {
        throw std::logic_error("a printed line the exhibit's pages do not hold");
    }
    return part.lines[part.head_end + (place - part.tail_start)];
}

}  // namespace

layout::ExhibitLines put_between(layout::ExhibitLines logic, layout::ExhibitLines rest,
                                 std::uint64_t split) {
    if (rest.program_lines == 0) return logic;
    if (logic.program_lines == 0) return rest;
    split = std::min(split, logic.program_lines);
    const std::uint64_t total = logic.program_lines + rest.program_lines;
    const std::uint64_t rest_end = split + rest.program_lines;
    auto line = [&](std::uint64_t place) -> layout::PrintedLine& {
        if (place < split) return line_at(logic, place);
        if (place < rest_end) return line_at(rest, place - split);
        return line_at(logic, place - rest.program_lines);
    };
    layout::ExhibitLines whole;
    whole.program_lines = total;
    whole.head_end = std::min<std::uint64_t>(layout::lines_per_half, total);
    whole.tail_start =
        total - std::min<std::uint64_t>(layout::lines_per_half, total - whole.head_end);
    whole.lines.reserve(static_cast<std::size_t>(whole.head_end + (total - whole.tail_start)));
    for (std::uint64_t place = 0; place < whole.head_end; ++place) {
        whole.lines.push_back(std::move(line(place)));
    }
    for (std::uint64_t place = whole.tail_start; place < total; ++place) {
        whole.lines.push_back(std::move(line(place)));
    }
    return whole;
}

}  // namespace velloran::exhibit
