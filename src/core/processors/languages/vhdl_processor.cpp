#include "processors/languages/vhdl_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
VhdlProcessor::VhdlProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
