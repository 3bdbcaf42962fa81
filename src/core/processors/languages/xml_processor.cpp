/*
 * Adds the comment filter before the blank-line filter, so the latter gets text the comment filter
 * has already handled.
 */
#include "processors/languages/xml_processor.hpp"

#include <memory>

#include "processors/filters/html_comment_block_filter.hpp"
#include "processors/filters/blank_line_filter.hpp"

namespace velloran {

XmlProcessor::XmlProcessor() : FileProcessorBase(extensions) {
    add_filter(std::make_unique<HtmlCommentBlockFilter>());
    add_filter(std::make_unique<BlankLineFilter>());
}

}  // namespace velloran
