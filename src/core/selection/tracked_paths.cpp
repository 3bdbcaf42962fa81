#include "selection/tracked_paths.hpp"

#include <git2.h>

#include <memory>

namespace velloran::selection {
namespace {

struct GitIndexFree {
    void operator()(git_index* index) const noexcept { git_index_free(index); }
};
using GitIndex = std::unique_ptr<git_index, GitIndexFree>;

GitIndex index_of(git_repository* repository) {
    git_index* raw = nullptr;
    if (git_repository_index(&raw, repository) != 0) return nullptr;
    return GitIndex(raw);
}

}  // namespace

TrackedPaths::TrackedPaths(git_repository* repository, std::string_view prefix) {
    const GitIndex index = index_of(repository);
    if (!index) return;
    const std::string start(prefix);
    // The index is sorted by path, so the entries below the prefix follow one another.
    std::size_t position = 0;
    if (!start.empty() && git_index_find_prefix(&position, index.get(), start.c_str()) != 0) {
        return;
    }
    const std::size_t count = git_index_entrycount(index.get());
    for (; position < count; ++position) {
        const git_index_entry* entry = git_index_get_byindex(index.get(), position);
        const std::string_view path = entry->path;
        if (!path.starts_with(prefix)) break;
        // A submodule, or a folder a sparse index keeps as one entry, is a tracked folder.
        if (entry->mode == GIT_FILEMODE_COMMIT || path.ends_with('/')) {
            add_folder(path.substr(0, path.find_last_not_of('/') + 1));
        } else {
            add_file(path);
        }
    }
}

bool TrackedPaths::tracks(std::string_view path, bool is_folder) const {
    return is_folder ? folders_.contains(path) : files_.contains(path);
}

void TrackedPaths::add_file(std::string_view path) {
    files_.emplace(path);
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) add_folder(path.substr(0, slash));
}

void TrackedPaths::add_folder(std::string_view path) {
    // A folder already known has its parents known too.
    for (std::size_t end = path.size(); end != std::string_view::npos && end > 0;
         end = path.rfind('/', end - 1)) {
        if (!folders_.emplace(path.substr(0, end)).second) return;
    }
}

}  // namespace velloran::selection
