#include "selection/tracked_paths.hpp"

#include <git2.h>

#include <strings.h>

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
    if (const git_index_entry* entry = entry_at(path)) return entry->mode == GIT_FILEMODE_COMMIT;
    const std::string prefix = path + '/';
    std::size_t position = 0;
    return git_index_find_prefix(&position, index_.get(), prefix.c_str()) == 0;
}

bool TrackedPaths::is_tracked_file(const std::string& path) const {
    // At any stage, as a file in the middle of a merge conflict is tracked too.
    return entry_at(path) != nullptr;
}

const git_index_entry* TrackedPaths::entry_at(const std::string& path) const {
    // The first entry at or after `path`, by binary search: git_index_get_bypath, by hash,
    // writes an error message for every path the index lacks, which cost more than the
    // search on an index with few of the walk's paths.
    std::size_t position = 0;
    if (git_index_find_prefix(&position, index_.get(), path.c_str()) != 0) return nullptr;
    const git_index_entry* entry = git_index_get_byindex(index_.get(), position);
    if (entry == nullptr) return nullptr;
    const bool ignore_case =
        (git_index_caps(index_.get()) & GIT_INDEX_CAPABILITY_IGNORE_CASE) != 0;
    const bool same =
        ignore_case ? ::strcasecmp(entry->path, path.c_str()) == 0 : path == entry->path;
    return same ? entry : nullptr;
}

void TrackedPaths::IndexFree::operator()(git_index* index) const noexcept {
    git_index_free(index);
}

}  // namespace velloran::selection
