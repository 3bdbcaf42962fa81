#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "selection/git_handles.hpp"
#include "selection/ignore_levels.hpp"
#include "selection/tracked_paths.hpp"

namespace velloran::selection {

// What git ignores below a project's source folder, as git decides it: nested .gitignore
// files, negation, .git/info/exclude and the user's excludes file (core.excludesFile, or
// git's default one in the user's configuration folder). In a work tree a tracked file is
// never ignored, as git itself treats it (`git status`, `git add`), whatever rule matches
// it; nor is a folder that holds tracked files, though the untracked files in it are judged
// one by one, and those of a folder a rule ignores are all ignored.
//
// The repository is found by libgit2, looking upward from the project folder, which also
// reads its index and configuration. A project in no work tree, or in one that ignores the
// project folder itself (a home folder kept in git with "*" ignored, say), has its own
// .gitignore files applied with the project folder as the work tree, and the default
// excludes file: nothing is written to the project, and nothing there is tracked.
//
// The rules are matched here (IgnoreLevels), each .gitignore read once as the walk first
// asks about something in its folder: libgit2's own question (git_ignore_path_is_ignored)
// makes a few `stat` calls for every path, on the path and on every .gitignore above it.
// The index is consulted only about what the rules ignore.
class GitIgnore {
public:
    GitIgnore(std::string_view project_root, std::string_view source_root);

    // `relative` is a path below the source root, '/'-separated, without a trailing '/'.
    // Cheapest when asked in the order of a depth-first walk.
    bool is_ignored(std::string_view relative, bool is_folder);
    // What a listing of the folder at `relative` showed: whether it holds a .gitignore.
    void listed_folder(std::string_view relative, bool holds_ignore_file);

private:
    bool open_work_tree(std::string_view project_root, std::string_view source_root);
    void use_project_as_work_tree(std::string_view project_root, std::string_view source_root);
    const TrackedPaths& tracked();

    GitLibraryUse library_;
    // None outside a work tree.
    GitRepository repository_;
    // The source root's path in the work tree: "" or ending in '/'.
    std::string source_prefix_;
    // The index, read when a rule first ignores a path.
    std::optional<TrackedPaths> tracked_;
    IgnoreLevels rules_;
    // False when the source root lies outside the project: then nothing is ignored.
    bool active_ = false;
    // The path asked about, in the work tree; kept to spare an allocation per question.
    std::string path_;
};

}  // namespace velloran::selection
