#include "processors/languages/yaml_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
YamlProcessor::YamlProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
