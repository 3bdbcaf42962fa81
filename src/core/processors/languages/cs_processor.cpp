/*
 * Gives C# the same two comment filters as C++, block comments first, and adds no filter for blank
 * lines.
 */
#include "processors/languages/cs_processor.hpp"

#include <memory>

#include "processors/filters/c_style_comment_block_filter.hpp"
#include "processors/filters/double_slash_comment_filter.hpp"

namespace velloran {

CsProcessor::CsProcessor() : FileProcessorBase(extensions) {
    add_filter(std::make_unique<CStyleCommentBlockFilter>());
    add_filter(std::make_unique<DoubleSlashCommentFilter>());
}

}  // namespace velloran
