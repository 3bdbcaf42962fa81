/*
 * Gives Python a single hash comment filter; no filter for blank lines is added.
 */
#include "processors/languages/py_processor.hpp"

#include <memory>

#include "processors/filters/hash_comment_filter.hpp"

namespace velloran {

PyProcessor::PyProcessor() : FileProcessorBase(extensions) {
    add_filter(std::make_unique<HashCommentFilter>());
}

}  // namespace velloran
