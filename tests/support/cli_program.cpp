#include "support/cli_program.hpp"

#include "platform/data_folder.hpp"

namespace velloran::testing {

namespace fs = std::filesystem;

std::string cli_program() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "velloran-cli";
}

ProgramResult run_velloran_cli(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), cli_program());
    return run_program(arguments);
}

std::string copy_cli_into(const fs::path& folder) {
    const fs::path original = cli_program();
    const fs::path bin = folder / "bin";
    fs::create_directories(bin);
    const fs::path copy = bin / original.filename();
    fs::copy_file(original, copy);
    // Where the copy will look for its data folder: beside it.
    fs::copy(data_folder_from(original.parent_path()), bin / "data", fs::copy_options::recursive);
    fs::permissions(folder, fs::perms(0755));
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool searchable = entry.is_directory() || entry.path() == copy;
        fs::permissions(entry.path(), searchable ? fs::perms(0755) : fs::perms(0644));
    }
    return copy;
}

}  // namespace velloran::testing
