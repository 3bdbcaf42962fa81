/*
 * Finds the data folder from the place of the running program, which each platform reports in its
 * own way. The folder beside the program wins over the shared one, and having neither is an error
 * that names both paths.
 */
#include "platform/data_folder.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/native_path.hpp"

namespace velloran {
namespace {

#ifdef _WIN32
std::filesystem::path running_program() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (size == 0) throw std::runtime_error("cannot locate the running program");
        // A path that was cut short returns the full buffer size, so only a smaller size proves it
        // whole; otherwise the buffer doubles, from 260 to 520 characters at first, and the call
        // is repeated.
        if (size < path.size()) {
            path.resize(size);
            return std::filesystem::path(path);
        }
        path.resize(2 * path.size());
    }
}
#else
std::filesystem::path running_program() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw std::runtime_error("cannot locate the running program through /proc/self/exe: " +
                                 error.message());
    }
    return program;
}
#endif

}  // namespace

std::filesystem::path data_folder_from(const std::filesystem::path& program_folder) {
    const std::filesystem::path beside = program_folder / "data";
    // For a program in /usr/bin this comes to /usr/share/velloran/data.
    const std::filesystem::path installed = program_folder / ".." / "share" / "velloran" / "data";
    for (const auto& candidate : {beside, installed}) {
        std::error_code error;
        // With the error code passed in, a candidate that cannot be examined counts as absent and
        // the next is tried, instead of an exception ending the search.
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate.lexically_normal();
        }
    }
    throw std::runtime_error("the program's data folder is missing: neither \"" +
                             text_of_path(beside.lexically_normal()) + "\" nor \"" +
                             text_of_path(installed.lexically_normal()) + "\" exists");
}

std::filesystem::path data_folder() { return data_folder_from(running_program().parent_path()); }

}  // namespace velloran
