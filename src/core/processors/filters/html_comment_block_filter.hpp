#pragma once

#include "processors/filters/block_comment_filter.hpp"

namespace velloran {

// Markup comment blocks: "<!--" to "-->".
class HtmlCommentBlockFilter final : public BlockCommentFilter {
public:
    HtmlCommentBlockFilter() noexcept : BlockCommentFilter("<!--", "-->") {}
};

}  // namespace velloran
