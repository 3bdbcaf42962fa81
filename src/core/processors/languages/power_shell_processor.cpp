#include "processors/languages/power_shell_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
PowerShellProcessor::PowerShellProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
