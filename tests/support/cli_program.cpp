#include "support/cli_program.hpp"

#include <filesystem>

namespace velloran::testing {

std::string cli_program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velloran-cli";
}

ProgramResult run_velloran_cli(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), cli_program());
    return run_program(arguments);
}

}  // namespace velloran::testing
