/*
 * Sets up C++ filtering with the block comment filter added ahead of the double-slash one; no
 * blank-line filter is added.
 */
#include "processors/languages/cpp_processor.hpp"

#include <memory>

#include "processors/filters/c_style_comment_block_filter.hpp"
#include "processors/filters/double_slash_comment_filter.hpp"

namespace velloran {

CppProcessor::CppProcessor() : FileProcessorBase(extensions) {
    add_filter(std::make_unique<CStyleCommentBlockFilter>());
    add_filter(std::make_unique<DoubleSlashCommentFilter>());
}

}  // namespace velloran
