/*
 * Lists a project's files by a depth-first walk over an explicit stack of folders, starting at the
 * source root. ProjectProcessor supplies only the rules: folders are tested when popped, files as
 * they are listed. A folder that can't be opened or listed to its end adds nothing to the result.
 */
#include "filesystem_walk.hpp"

#include <algorithm>
#include <filesystem>
#include <string>

#include "file_name_parts.hpp"
#include "path_join.hpp"
#include "project_processor.hpp"

namespace velloran::bench {

namespace fs = std::filesystem;

std::vector<FileInfo> walk_with_std_filesystem(const ProjectInfo& project) {
    const ProjectProcessor rules(project);
    std::vector<FileInfo> files;
    std::vector<std::string> pending{project.source_root()};
    while (!pending.empty()) {
        const std::string directory = std::move(pending.back());
        pending.pop_back();
        if (rules.is_ignored(directory)) continue;
        std::error_code error;
        fs::directory_iterator entries(directory, error);
        if (error) continue;
        // These sizes mark where this folder's own entries begin, for the rollback and the
        // reversal below.
        const std::size_t files_before = files.size();
        const std::size_t pending_before = pending.size();
        // A failed increment sets error and turns the iterator into the end iterator, so the loop
        // stops and the check after it sees the failure.
        for (; entries != fs::directory_iterator(); entries.increment(error)) {
            const fs::directory_entry& entry = *entries;
            const std::string name = entry.path().filename().string();
            std::error_code status_error;
            const fs::file_type type = entry.status(status_error).type();  // follows links
            if (type == fs::file_type::directory) {
                // Linked folders are not entered, so a link back to a parent can't make the walk
                // run in circles.
                if (!entry.is_symlink(status_error)) pending.push_back(path_join(directory, name));
                continue;
            }
            // A dangling link reports not_found because status follows it; it goes on to the name
            // rules like a regular file.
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
        // The stack pops from the back, so subfolders listed as a, b, c are stored as c, b, a and
        // visited in listing order.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(pending_before), pending.end());
    }
    return files;
}

}  // namespace velloran::bench
