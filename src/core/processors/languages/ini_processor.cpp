#include "processors/languages/ini_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
IniProcessor::IniProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
