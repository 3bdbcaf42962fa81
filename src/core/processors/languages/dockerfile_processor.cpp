#include "processors/languages/dockerfile_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
DockerfileProcessor::DockerfileProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
