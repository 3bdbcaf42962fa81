#include "processors/languages/ocaml_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
OcamlProcessor::OcamlProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
