#pragma once

#include <memory>
#include <string>

struct git_index;
struct git_repository;

namespace velloran::selection {

// The paths a repository's index tracks. Git never ignores a tracked file (its status,
// `git add`), and never ignores as a whole a folder that holds one, so the walk need not ask
// libgit2 about either: the question costs a few `stat` calls, a look-up in the index held
// in memory none. Untracked files inside a tracked folder are still asked about one by one,
// since a rule can ignore them.
//
// The index is read once, by libgit2, and searched where it lies: copying its paths into
// sets of our own cost as much again as reading it.
class TrackedPaths {
public:
    // Tracks nothing: every path is asked about.
    TrackedPaths() = default;
    // Holds `repository`'s index. One libgit2 cannot read (a sparse index, whose folder
    // entries it does not know) tracks nothing.
    explicit TrackedPaths(git_repository* repository);

    // True for a tracked file, or a folder holding one or tracked as a whole (a submodule).
    // `path` is relative to the work tree, '/'-separated, without a trailing '/'.
    bool tracks(const std::string& path, bool is_folder) const;

private:
    bool is_tracked_file(const std::string& path) const;
    bool is_tracked_folder(const std::string& path) const;

    struct IndexFree {
        void operator()(git_index* index) const noexcept;
    };

    std::unique_ptr<git_index, IndexFree> index_;
};

}  // namespace velloran::selection
