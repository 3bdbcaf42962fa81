#include "processors/languages/sql_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
SqlProcessor::SqlProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
