#pragma once

#include <string>

namespace velloran {

// What the system says about the error number `error` (an errno value), as in "No such
// file or directory". The one wording of system errors in every message of the core.
std::string system_error_text(int error);

}  // namespace velloran
