#include "processors/languages/fsharp_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
FsharpProcessor::FsharpProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
