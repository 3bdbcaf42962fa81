#include "processors/languages/c_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
CProcessor::CProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
