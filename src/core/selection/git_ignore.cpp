#include "selection/git_ignore.hpp"

#include <git2.h>

#include <unistd.h>

#include <string>

#include "platform/path_join.hpp"
#include "selection/relative_location.hpp"

namespace velloran::selection {
namespace {

constexpr std::string_view ignore_file_name = ".gitignore";

bool holds_ignore_file(std::string_view folder) {
    return ::access(path_join(folder, ignore_file_name).c_str(), F_OK) == 0;
}

GitRepository open_enclosing_repository(std::string_view project_root) {
    git_repository* raw = nullptr;
    const std::string start = project_root.empty() ? "." : std::string(project_root);
    if (git_repository_open_ext(&raw, start.c_str(), 0, nullptr) != 0) return nullptr;
    GitRepository repository(raw);
    if (git_repository_is_bare(repository.get())) return nullptr;
    return repository;
}

}  // namespace

GitIgnore::GitIgnore(std::string_view project_root, std::string_view source_root) {
    if (!open_work_tree(project_root, source_root)) {
        use_project_as_work_tree(project_root, source_root);
    }
}

bool GitIgnore::open_work_tree(std::string_view project_root, std::string_view source_root) {
    repository_ = open_enclosing_repository(project_root);
    if (!repository_) return false;
    const std::string work_tree = git_repository_workdir(repository_.get());
    const auto project = folder_inside(work_tree, project_root);
    const auto source = folder_inside(work_tree, source_root);
    // A work tree that ignores the project itself is no repository of the project's.
    if (!project || !source || (!project->empty() && asks(*project))) {
        repository_.reset();
        return false;
    }
    source_prefix_ = *source;
    tracked_ = TrackedPaths(repository_.get());
    inside_work_tree_ = true;
    active_ = true;
    return true;
}

void GitIgnore::use_project_as_work_tree(std::string_view project_root,
                                         std::string_view source_root) {
    const auto source = folder_inside(project_root, source_root);
    if (!source) return;
    repository_ = in_memory_repository();
    const std::string work_tree = project_root.empty() ? "." : std::string(project_root);
    if (git_repository_set_workdir(repository_.get(), work_tree.c_str(), 0) != 0) {
        repository_.reset();
        return;
    }
    source_prefix_ = *source;
    // The .gitignore files between the project folder and the source folder apply too.
    std::string folder(project_root);
    active_ = holds_ignore_file(folder);
    for (std::string_view rest = *source; !active_ && !rest.empty();) {
        const std::size_t slash = rest.find('/');
        folder = path_join(folder, rest.substr(0, slash));
        rest.remove_prefix(slash + 1);
        active_ = holds_ignore_file(folder);
    }
}

void GitIgnore::enter_folder(std::string_view folder_path) {
    if (!active_ && repository_) active_ = holds_ignore_file(folder_path);
}

bool GitIgnore::is_ignored(std::string_view relative, bool is_folder) const {
    if (!active_) return false;
    std::string path = source_prefix_;
    path.append(relative);
    if (tracked_.tracks(path, is_folder)) return false;
    if (is_folder) path.push_back('/');
    return asks(path);
}

bool GitIgnore::asks(std::string_view path_in_work_tree) const {
    int ignored = 0;
    const std::string path(path_in_work_tree);
    return git_ignore_path_is_ignored(&ignored, repository_.get(), path.c_str()) == 0 &&
           ignored == 1;
}

}  // namespace velloran::selection
