#include "processors/languages/fortran_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
FortranProcessor::FortranProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
