#pragma once

#include <string_view>

#include "layout/exhibit_lines.hpp"
#include "layout/line_layout.hpp"

namespace velloran::layout {

// Kept lines of a normal run laid out as the exhibit lays them (85 columns, wrapped, tabs to
// 4 columns), every printed line kept, for drawing as pages of 50.
class LaidOutLines {
public:
    LaidOutLines();

    // Takes one kept line, its line end included or not.
    void add(std::string_view kept_line);
    const ExhibitLines& lines() const noexcept { return lines_; }

private:
    LineLayout layout_;
    PrintedLines printed_;
    ExhibitLines lines_;
};

}  // namespace velloran::layout
