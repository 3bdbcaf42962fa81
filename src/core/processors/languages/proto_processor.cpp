#include "processors/languages/proto_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
ProtoProcessor::ProtoProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
