#pragma once

#include "processors/filters/line_comment_filter.hpp"

namespace velloran {

// Line comments of SQL, Lua, Haskell and Ada.
class DoubleHyphenCommentFilter final : public LineCommentFilter {
public:
    DoubleHyphenCommentFilter() noexcept : LineCommentFilter("--") {}
};

}  // namespace velloran
