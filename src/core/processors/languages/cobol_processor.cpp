#include "processors/languages/cobol_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
CobolProcessor::CobolProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
