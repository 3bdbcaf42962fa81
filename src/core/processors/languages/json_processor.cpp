#include "processors/languages/json_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
JsonProcessor::JsonProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
