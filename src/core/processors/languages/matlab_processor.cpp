#include "processors/languages/matlab_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
MatlabProcessor::MatlabProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
