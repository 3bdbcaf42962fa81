#include "processors/languages/rust_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
RustProcessor::RustProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
