#include "processors/languages/sh_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
ShProcessor::ShProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
