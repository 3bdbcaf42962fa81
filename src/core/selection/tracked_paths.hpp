#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

struct git_repository;

namespace velloran::selection {

// The paths a repository's index tracks, read once. Git never ignores a tracked file (its
// status, `git add`), and never ignores as a whole a folder that holds one, so the walk need
// not ask libgit2 about either: the question costs a few `stat` calls, the lookup here none.
// Untracked files inside a tracked folder are still asked about one by one, since a rule can
// ignore them.
//
// Paths are relative to the work tree, '/'-separated, without a trailing '/'.
class TrackedPaths {
public:
    // Tracks nothing: every path is asked about.
    TrackedPaths() = default;
    // Reads the entries of `repository`'s index that lie below `prefix` ("" or ending in
    // '/'), the only ones the walk can meet. An index that cannot be read tracks nothing.
    TrackedPaths(git_repository* repository, std::string_view prefix);

    // True for a tracked file, or a folder holding one (a submodule among them).
    bool tracks(std::string_view path, bool is_folder) const;

private:
    void add_file(std::string_view path);
    void add_folder(std::string_view path);

    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const noexcept {
            return std::hash<std::string_view>{}(path);
        }
    };
    using PathSet = std::unordered_set<std::string, PathHash, std::equal_to<>>;

    PathSet files_;
    PathSet folders_;
};

}  // namespace velloran::selection
