#include "processors/languages/lua_processor.hpp"

namespace velloran {

// Every line is kept, blank lines and comments included.
LuaProcessor::LuaProcessor() : FileProcessorBase(extensions) {}

}  // namespace velloran
