#include "processors/languages/perl_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
PerlProcessor::PerlProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
