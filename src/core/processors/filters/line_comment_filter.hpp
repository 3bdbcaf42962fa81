#pragma once

#include "processors/line_filter_base.hpp"

namespace velloran {

// Drops a line whose text starts with the marker; a marker later in the line is not seen.
class LineCommentFilter : public LineFilterBase {
public:
    FilterResult filter(FileInfo& file, std::string_view line) const final;

protected:
    explicit LineCommentFilter(std::string_view marker) noexcept : marker_(marker) {}

private:
    std::string_view marker_;
};

}  // namespace velloran
