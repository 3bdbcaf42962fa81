#pragma once

#include <string>
#include <vector>

namespace velloran::testing {

struct ProgramResult {
    int exit_code = -1;  // -1 when the program did not exit normally
    std::string output;  // standard output and standard error together
};

// Runs `argv` (the program looked up on PATH unless it holds a "/") to its end.
ProgramResult run_program(const std::vector<std::string>& argv);

}  // namespace velloran::testing
