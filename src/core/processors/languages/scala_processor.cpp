#include "processors/languages/scala_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
ScalaProcessor::ScalaProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
