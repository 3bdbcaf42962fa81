#include "selection/tracked_paths.hpp"

#include <git2.h>

#include <string>

namespace velloran::selection {

TrackedPaths::TrackedPaths(git_repository* repository) {
    git_index* raw = nullptr;
    if (git_repository_index(&raw, repository) == 0) index_.reset(raw);
}

bool TrackedPaths::tracks(const std::string& path, bool is_folder) const {
    if (!index_) return false;
    return is_folder ? is_tracked_folder(path) : is_tracked_file(path);
}

bool TrackedPaths::is_tracked_folder(const std::string& path) const {
    // A submodule is one entry, at the folder's own path.
    const git_index_entry* entry = git_index_get_bypath(index_.get(), path.c_str(), 0);
    if (entry != nullptr) return entry->mode == GIT_FILEMODE_COMMIT;
    const std::string prefix = path + '/';
    std::size_t position = 0;
    return git_index_find_prefix(&position, index_.get(), prefix.c_str()) == 0;
}

bool TrackedPaths::is_tracked_file(const std::string& path) const {
    // By path first, the index's own hash table; then a search through every stage, as a
    // file in the middle of a merge conflict is tracked too.
    if (git_index_get_bypath(index_.get(), path.c_str(), 0) != nullptr) return true;
    std::size_t position = 0;
    return git_index_find(&position, index_.get(), path.c_str()) == 0;
}

void TrackedPaths::IndexFree::operator()(git_index* index) const noexcept {
    git_index_free(index);
}

}  // namespace velloran::selection
