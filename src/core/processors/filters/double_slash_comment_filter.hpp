#pragma once

#include "processors/filters/line_comment_filter.hpp"

namespace velloran {

// Line comments of the C family.
class DoubleSlashCommentFilter final : public LineCommentFilter {
public:
    DoubleSlashCommentFilter() noexcept : LineCommentFilter("//") {}
};

}  // namespace velloran
