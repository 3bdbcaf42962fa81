#include "processors/languages/delphi_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
DelphiProcessor::DelphiProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
