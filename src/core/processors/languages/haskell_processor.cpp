#include "processors/languages/haskell_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
HaskellProcessor::HaskellProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
