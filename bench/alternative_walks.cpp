#include "alternative_walks.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "discovery/project_processor.hpp"
#include "platform/file_name_parts.hpp"
#include "platform/path_join.hpp"

namespace velloran::bench {

namespace fs = std::filesystem;

namespace {

// Whether a listed entry is followed into, collected if its name is of interest, or skipped.
enum class Role { directory, file, skipped };

Role role_of(DIR* stream, const dirent& entry) {
    unsigned char type = entry.d_type;
    struct stat status {};
    if (type == DT_UNKNOWN) {
        if (::fstatat(::dirfd(stream), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            return Role::file;
        }
        type = IFTODT(status.st_mode);
    }
    if (type == DT_DIR) return Role::directory;
    if (type == DT_REG) return Role::file;
    if (type != DT_LNK) return Role::skipped;
    if (::fstatat(::dirfd(stream), entry.d_name, &status, 0) != 0) return Role::file;
    return S_ISREG(status.st_mode) ? Role::file : Role::skipped;  // links to folders too
}

}  // namespace

FileList walk_with_readdir(const ProjectInfo& project) {
    const ProjectProcessor rules(project.walk_settings());
    FileList files;
    std::vector<std::string> pending{project.source_root()};
    bool is_source_root = true;
    while (!pending.empty()) {
        const std::string directory = std::move(pending.back());
        pending.pop_back();
        const bool follow_link = std::exchange(is_source_root, false);
        if (rules.is_ignored(directory)) continue;
        const int fd = ::open(directory.c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW));
        if (fd < 0) continue;
        const std::unique_ptr<DIR, int (*)(DIR*)> stream(::fdopendir(fd), ::closedir);
        if (!stream) {
            ::close(fd);
            continue;
        }
        const std::size_t files_before = files.size();
        const std::size_t pending_before = pending.size();
        errno = 0;
        while (const dirent* entry = ::readdir(stream.get())) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            // Links are classified only for names of interest, as in the library's walk.
            const bool is_link = entry->d_type == DT_LNK;
            const Role role = is_link ? Role::file : role_of(stream.get(), *entry);
            if (role == Role::directory) pending.push_back(path_join(directory, name));
            if (role != Role::file) continue;
            const auto [stem, extension] = split_file_name(name);
            if (!rules.is_interested_file(stem, extension)) continue;
            std::string path = path_join(directory, name);
            if (rules.is_ignored(path)) continue;
            if (is_link && role_of(stream.get(), *entry) != Role::file) continue;
            files.emplace_back(std::move(path), std::string(name), std::string(extension));
        }
        if (errno != 0) {
            files.erase(files.begin() + static_cast<std::ptrdiff_t>(files_before), files.end());
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(pending_before),
                          pending.end());
            continue;
        }
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(pending_before), pending.end());
    }
    return files;
}

FileList walk_with_std_filesystem(const ProjectInfo& project) {
    const ProjectProcessor rules(project.walk_settings());
    FileList files;
    std::vector<std::string> pending{project.source_root()};
    while (!pending.empty()) {
        const std::string directory = std::move(pending.back());
        pending.pop_back();
        if (rules.is_ignored(directory)) continue;
        std::error_code error;
        fs::directory_iterator entries(directory, error);
        if (error) continue;
        const std::size_t files_before = files.size();
        const std::size_t pending_before = pending.size();
        for (; entries != fs::directory_iterator(); entries.increment(error)) {
            const fs::directory_entry& entry = *entries;
            const std::string name = entry.path().filename().string();
            std::error_code status_error;
            const fs::file_type type = entry.status(status_error).type();  // follows links
            if (type == fs::file_type::directory) {
                if (!entry.is_symlink(status_error)) pending.push_back(path_join(directory, name));
                continue;
            }
            if (type != fs::file_type::regular && type != fs::file_type::not_found &&
                type != fs::file_type::none && type != fs::file_type::unknown) {
                continue;  // pipes, sockets, devices
            }
            const auto [stem, extension] = split_file_name(name);
            if (!rules.is_interested_file(stem, extension)) continue;
            std::string path = path_join(directory, name);
            if (rules.is_ignored(path)) continue;
            files.emplace_back(std::move(path), name, std::string(extension));
        }
        if (error) {
            files.erase(files.begin() + static_cast<std::ptrdiff_t>(files_before), files.end());
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(pending_before),
                          pending.end());
            continue;
        }
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(pending_before), pending.end());
    }
    return files;
}

}  // namespace velloran::bench
