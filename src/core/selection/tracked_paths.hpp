#pragma once

#include <memory>
#include <string>

struct git_index;
struct git_index_entry;
struct git_repository;

namespace velloran::selection {

// The paths a repository's index tracks. Git never ignores a tracked file (its status,
// `git add`), and never ignores as a whole a folder that holds one, whatever rule matches
// them. Untracked files inside such a folder are still judged one by one, since a rule can
// ignore them.
//
// The index is read once, by libgit2, and searched where it lies: copying its paths into
// sets of our own cost as much again as reading it. Reading it costs some 90 ms for 100 000
// entries, so GitIgnore reads it only once a rule has ignored something.
class TrackedPaths {
public:
    // Tracks nothing.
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
    // The index's entry at `path`, at any stage, if it has one.
    const git_index_entry* entry_at(const std::string& path) const;

    struct IndexFree {
        void operator()(git_index* index) const noexcept;
    };

    std::unique_ptr<git_index, IndexFree> index_;
};

}  // namespace velloran::selection
