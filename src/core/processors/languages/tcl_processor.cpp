#include "processors/languages/tcl_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
TclProcessor::TclProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
