#include "processors/languages/julia_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
JuliaProcessor::JuliaProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
