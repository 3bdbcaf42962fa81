#include "selection/git_ignore.hpp"

#include <git2.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/path_join.hpp"
#include "platform/system_calls.hpp"
#include "selection/relative_location.hpp"
#include "text/text_parts.hpp"

namespace velloran::selection {
namespace {

GitRepository open_enclosing_repository(std::string_view project_root) {
    git_repository* raw = nullptr;
    const std::string start = project_root.empty() ? "." : std::string(project_root);
    if (git_repository_open_ext(&raw, start.c_str(), 0, nullptr) != 0) return nullptr;
    GitRepository repository(raw);
    if (git_repository_is_bare(repository.get())) return nullptr;
    return repository;
}

class GitBuffer {
public:
    GitBuffer() = default;
    GitBuffer(const GitBuffer&) = delete;
    GitBuffer& operator=(const GitBuffer&) = delete;
    ~GitBuffer() { git_buf_dispose(&buffer_); }

    git_buf* get() noexcept { return &buffer_; }
    std::string text() const { return buffer_.ptr != nullptr ? buffer_.ptr : ""; }

private:
    git_buf buffer_ = GIT_BUF_INIT;
};

// git's excludes file when core.excludesFile names none: "ignore" in the first folder of
// libgit2's search path for the user's configuration ($XDG_CONFIG_HOME/git, ~/.config/git)
// that holds one.
std::optional<std::string> default_excludes_file() {
    GitBuffer folders;
    if (git_libgit2_opts(GIT_OPT_GET_SEARCH_PATH, GIT_CONFIG_LEVEL_XDG, folders.get()) != 0) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    text::for_each_part(folders.text(), ':', [&](std::string_view name) {
        if (found || name.empty()) return;
        std::string file = path_join(name, "ignore");
        if (sys::exists(file.c_str())) found = std::move(file);
    });
    return found;
}

struct WorkTreeSettings {
    std::optional<std::string> excludes_file;
    bool ignore_case = false;
};

// core.excludesFile ('~' expanded by libgit2; a relative path is read from the work tree's
// root, where git runs) and core.ignorecase.
WorkTreeSettings read_settings(git_repository* repository, const std::string& work_tree) {
    WorkTreeSettings settings;
    git_config* raw = nullptr;
    if (git_repository_config_snapshot(&raw, repository) != 0) {
        settings.excludes_file = default_excludes_file();
        return settings;
    }
    const std::unique_ptr<git_config, void (*)(git_config*)> config(raw, git_config_free);
    GitBuffer path;
    const int found = git_config_get_path(path.get(), config.get(), "core.excludesFile");
    if (found == 0) {
        settings.excludes_file = path_join(work_tree, path.text());
    } else if (found == GIT_ENOTFOUND) {
        settings.excludes_file = default_excludes_file();
    }
    int ignore_case = 0;
    if (git_config_get_bool(&ignore_case, config.get(), "core.ignorecase") == 0) {
        settings.ignore_case = ignore_case != 0;
    }
    return settings;
}

// The lists that apply to the whole work tree, the first deciding first: the repository's
// info/exclude, then the excludes file.
std::vector<IgnoreRules> work_tree_wide_rules(git_repository* repository,
                                              const WorkTreeSettings& settings) {
    std::vector<IgnoreRules> rules;
    GitBuffer info;
    if (git_repository_item_path(info.get(), repository, GIT_REPOSITORY_ITEM_INFO) == 0) {
        rules.push_back(IgnoreRules::read(path_join(info.text(), "exclude"), true));
    }
    if (settings.excludes_file) rules.push_back(IgnoreRules::read(*settings.excludes_file, true));
    return rules;
}

std::string as_folder(std::string_view path) {
    if (path.empty() || path.ends_with('/')) return std::string(path);
    return std::string(path) + '/';
}

}  // namespace

GitIgnore::GitIgnore(std::string_view project_root, std::string_view source_root) {
    if (!open_work_tree(project_root, source_root)) {
        use_project_as_work_tree(project_root, source_root);
    }
}

bool GitIgnore::open_work_tree(std::string_view project_root, std::string_view source_root) {
    GitRepository repository = open_enclosing_repository(project_root);
    if (!repository) return false;
    const std::string work_tree = git_repository_workdir(repository.get());
    const auto project = folder_inside(work_tree, project_root);
    const auto source = folder_inside(work_tree, source_root);
    if (!project || !source) return false;
    const WorkTreeSettings settings = read_settings(repository.get(), work_tree);
    IgnoreLevels rules(work_tree, work_tree_wide_rules(repository.get(), settings),
                       settings.ignore_case);
    // A work tree that ignores the project itself is no repository of the project's.
    if (rules.is_inside_ignored_folder(*project)) return false;
    source_prefix_ = *source;
    repository_ = std::move(repository);
    rules_ = std::move(rules);
    active_ = true;
    return true;
}

void GitIgnore::use_project_as_work_tree(std::string_view project_root,
                                         std::string_view source_root) {
    const auto source = folder_inside(project_root, source_root);
    if (!source) return;
    source_prefix_ = *source;
    std::vector<IgnoreRules> excludes;
    if (const auto file = default_excludes_file()) {
        excludes.push_back(IgnoreRules::read(*file, true));
    }
    rules_ = IgnoreLevels(as_folder(project_root), std::move(excludes), false);
    active_ = true;
}

bool GitIgnore::is_ignored(std::string_view relative, bool is_folder) {
    if (!active_) return false;
    path_.assign(source_prefix_).append(relative);
    return rules_.is_ignored(path_, is_folder) && !tracked().tracks(path_, is_folder);
}

void GitIgnore::listed_folder(std::string_view relative, bool holds_ignore_file) {
    if (!active_ || holds_ignore_file) return;
    path_.assign(source_prefix_).append(relative);
    if (!relative.empty()) path_.push_back('/');
    rules_.note_no_ignore_file_in(path_);
}

const TrackedPaths& GitIgnore::tracked() {
    if (!tracked_) tracked_ = repository_ ? TrackedPaths(repository_.get()) : TrackedPaths();
    return *tracked_;
}

}  // namespace velloran::selection
