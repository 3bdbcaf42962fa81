#pragma once

#include <string>

namespace velloran::testing {

// velloran-cli of this build: the build puts every program, the tests among them, in one
// folder.
std::string cli_program();

}  // namespace velloran::testing
