#include "support/cli_program.hpp"

#include <filesystem>

namespace velloran::testing {

std::string cli_program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velloran-cli";
}

}  // namespace velloran::testing
