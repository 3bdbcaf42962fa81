#pragma once

#include "processors/filters/block_comment_filter.hpp"

namespace velloran {

// Comment blocks of the C family: "/*" to "*/".
class CStyleCommentBlockFilter final : public BlockCommentFilter {
public:
    CStyleCommentBlockFilter() noexcept : BlockCommentFilter("/*", "*/") {}
};

}  // namespace velloran
