#pragma once

#include <string>
#include <string_view>

#include "selection/git_handles.hpp"
#include "selection/tracked_paths.hpp"

namespace velloran::selection {

// What git ignores below a project's source folder, by libgit2 so that nested .gitignore
// files, negation, .git/info/exclude and the user's global excludes count as git counts
// them. In a work tree a tracked file is never ignored, as git itself treats it (`git
// status`, `git add`), whatever rule matches it; nor is a folder that holds tracked files,
// though the untracked files in it are asked about one by one.
//
// The repository is found by looking upward from the project folder. A project in no work
// tree, or in one that ignores the project folder itself (a home folder kept in git with
// "*" ignored, say), has its own .gitignore files applied through a repository held in
// memory whose work tree is the project folder: nothing is written to the project, and
// nothing there is tracked.
//
// Each question costs libgit2 a few `stat` calls (the path, and every .gitignore from the
// work tree's root down), some 36-45 µs on the development VM; so the walk asks only about
// folders and the files every other rule keeps, never below an ignored folder, and in a work
// tree never about what the index tracks (read once, see TrackedPaths).
class GitIgnore {
public:
    GitIgnore(std::string_view project_root, std::string_view source_root);

    // Looks into the folder the walk is about to list (its path as the walk writes it): a
    // project outside git needs asking only once a .gitignore appears.
    void enter_folder(std::string_view folder_path);
    // `relative` is a path below the source root, '/'-separated, without a trailing '/'.
    bool is_ignored(std::string_view relative, bool is_folder) const;

private:
    bool open_work_tree(std::string_view project_root, std::string_view source_root);
    void use_project_as_work_tree(std::string_view project_root, std::string_view source_root);
    bool asks(std::string_view path_in_work_tree) const;

    GitLibraryUse library_;
    GitRepository repository_;
    // The source root's path in the work tree: "" or ending in '/'.
    std::string source_prefix_;
    TrackedPaths tracked_;
    bool inside_work_tree_ = false;
    // Whether any rule can apply: always in a git work tree, outside one once the walk has
    // seen a .gitignore.
    bool active_ = false;
};

}  // namespace velloran::selection
