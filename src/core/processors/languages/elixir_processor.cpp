#include "processors/languages/elixir_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
ElixirProcessor::ElixirProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
