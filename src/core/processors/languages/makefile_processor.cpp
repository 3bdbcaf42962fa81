#include "processors/languages/makefile_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
MakefileProcessor::MakefileProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
