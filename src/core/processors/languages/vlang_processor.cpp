#include "processors/languages/vlang_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
VlangProcessor::VlangProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
