/*
 * Builds the longest chain here: blank lines, then block comments, then double-slash comments.
 * Each filter gets the text the one before it passed on.
 */
#include "processors/languages/css_processor.hpp"

#include <memory>

#include "processors/filters/blank_line_filter.hpp"
#include "processors/filters/c_style_comment_block_filter.hpp"
#include "processors/filters/double_slash_comment_filter.hpp"

namespace velloran {

CssProcessor::CssProcessor() : FileProcessorBase(extensions) {
    add_filter(std::make_unique<BlankLineFilter>());
    add_filter(std::make_unique<CStyleCommentBlockFilter>());
    add_filter(std::make_unique<DoubleSlashCommentFilter>());
}

}  // namespace velloran
