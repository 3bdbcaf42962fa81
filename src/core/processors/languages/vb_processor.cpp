#include "processors/languages/vb_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
VbProcessor::VbProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
