#pragma once

#include "processors/filters/line_comment_filter.hpp"

namespace velloran {

// Line comments of scripting languages.
class HashCommentFilter final : public LineCommentFilter {
public:
    HashCommentFilter() noexcept : LineCommentFilter("#") {}
};

}  // namespace velloran
