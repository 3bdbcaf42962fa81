#include "platform/data_folder.hpp"

#include <stdexcept>
#include <system_error>

namespace velloran {

std::filesystem::path data_folder_from(const std::filesystem::path& program_folder) {
    const std::filesystem::path beside = program_folder / "data";
    const std::filesystem::path installed = program_folder / ".." / "share" / "velloran" / "data";
    for (const auto& candidate : {beside, installed}) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate.lexically_normal();
        }
    }
    throw std::runtime_error("the program's data folder is missing: neither \"" +
                             beside.lexically_normal().string() + "\" nor \"" +
                             installed.lexically_normal().string() + "\" exists");
}

std::filesystem::path data_folder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw std::runtime_error("cannot locate the running program through /proc/self/exe: " +
                                 error.message());
    }
    return data_folder_from(program.parent_path());
}

}  // namespace velloran
