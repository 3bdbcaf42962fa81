#include "processors/languages/r_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
RProcessor::RProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
