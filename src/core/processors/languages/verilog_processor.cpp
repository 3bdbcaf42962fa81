#include "processors/languages/verilog_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
VerilogProcessor::VerilogProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
