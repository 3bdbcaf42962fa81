#pragma once

#include "processors/line_filter_base.hpp"

namespace velloran {

// Drops lines made only of spaces, tabs and line feeds, and hands the filters behind it the
// text without its leading and trailing blanks, so that they see indented markers.
class BlankLineFilter final : public LineFilterBase {
public:
    FilterResult filter(FileInfo& file, std::string_view line) const override;
};

}  // namespace velloran
