#pragma once

#include "processors/line_filter_base.hpp"

namespace velloran {

// Drops every line inside a comment block that another filter of the chain opened; it never
// opens or closes a block itself.
class CommentBlockFilter final : public LineFilterBase {
public:
    FilterResult filter(FileInfo& file, std::string_view line) const override;
};

}  // namespace velloran
