#include "platform/system_error_text.hpp"

#include <system_error>

namespace velloran {

// The generic category words errno values as strerror does, but safely from any thread.
std::string system_error_text(int error) { return std::generic_category().message(error); }

}  // namespace velloran
