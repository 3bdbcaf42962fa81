/*
 * Runs the program at VELLORAN_CLI, put in front of the caller's arguments.
 */
#include "cli/velloran_cli.hpp"

namespace velloran::testing {

ProgramResult run_velloran_cli(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VELLORAN_CLI);
    return run_program(arguments);
}

}  // namespace velloran::testing
