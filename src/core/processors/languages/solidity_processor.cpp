#include "processors/languages/solidity_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
SolidityProcessor::SolidityProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
