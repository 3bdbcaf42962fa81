#include "processors/languages/ada_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
AdaProcessor::AdaProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
