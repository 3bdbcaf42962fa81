#include "processors/languages/rb_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
RbProcessor::RbProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
