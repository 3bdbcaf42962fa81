#include "processors/languages/toml_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
TomlProcessor::TomlProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
