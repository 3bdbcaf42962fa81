#include "processors/languages/groovy_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
GroovyProcessor::GroovyProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
