#pragma once

#include <string>
#include <vector>

namespace velloran::testing {

struct ProgramResult {
    int exit_code = -1;  // -1 when the program did not exit normally
    std::string out;     // what it wrote to standard output
    std::string err;     // what it wrote to standard error
};

// Runs `argv` (the program looked up on PATH unless it holds a "/") to its end, with no
// shell and standard input from /dev/null.
ProgramResult run_program(const std::vector<std::string>& argv);

}  // namespace velloran::testing
