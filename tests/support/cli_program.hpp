#pragma once

#include <string>
#include <vector>

#include "support/run_program.hpp"

namespace velloran::testing {

// velloran-cli of this build: the build puts every program, the tests among them, in one
// folder.
std::string cli_program();

// Runs the velloran-cli of this build with `arguments`.
ProgramResult run_velloran_cli(std::vector<std::string> arguments);

}  // namespace velloran::testing
