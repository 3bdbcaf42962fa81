#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.hpp"

namespace velloran::testing {

// velloran-cli of this build: the build puts every program, the tests among them, in one
// folder.
std::string cli_program();

// Runs the velloran-cli of this build with `arguments`.
ProgramResult run_velloran_cli(std::vector<std::string> arguments);

// Copies velloran-cli and the data folder it reads into `folder`/bin, open to every user, and
// returns the copy's path: a program that another user runs must lie where that user can
// reach it, and the build folder may lie below a folder that only its owner may enter.
std::string copy_cli_into(const std::filesystem::path& folder);

}  // namespace velloran::testing
