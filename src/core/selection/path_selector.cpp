#include "selection/path_selector.hpp"

#include "selection/dependency_names.hpp"
#include "selection/minified_names.hpp"
#include "selection/not_program_paths.hpp"
#include "selection/relative_location.hpp"
#include "selection/test_conventions.hpp"

namespace velloran::selection {
namespace {

using Kind = ExclusionRule::Kind;

}  // namespace

PathSelector::PathSelector(const SelectionSettings& settings, std::string_view project_root,
                           std::string_view source_root)
    : settings_(settings), forced_(settings.include_anyway) {
    if (!settings_.exclude.empty() || !forced_.empty()) {
        source_prefix_ = folder_inside(project_root, source_root);
        patterns_.reserve(settings_.exclude.size());
        for (const std::string& pattern : settings_.exclude) patterns_.emplace_back(pattern);
    }
    if (settings_.smart_select) git_.emplace(project_root, source_root);
}

bool PathSelector::applies(const SelectionSettings& settings) {
    return settings.smart_select || !settings.exclude.empty();
}

std::optional<ExclusionRule> PathSelector::folder_rule(std::string_view relative,
                                                       std::string_view name) {
    if (relative.empty() || is_forced(relative)) return std::nullopt;
    auto rule = entered_folder_rule(relative);
    if (!rule) rule = rule_of_folder(relative, name);
    if (!rule || forced_.empty()) return rule;
    const auto path = project_path(relative);
    if (!path || !forced_.lies_below(*path)) return rule;
    entered_.push_back({std::string(relative), *rule});
    return std::nullopt;
}

std::optional<ExclusionRule> PathSelector::rule_of_folder(std::string_view relative,
                                                          std::string_view name) {
    if (auto rule = pattern_rule(relative, true)) return rule;
    if (!settings_.smart_select) return std::nullopt;
    if (is_dependency_folder(name)) return ExclusionRule{Kind::dependency_folder};
    if (!settings_.include_tests && is_test_folder(name)) return ExclusionRule{Kind::test};
    if (settings_.program_only) {
        if (!settings_.include_tests && is_more_test_folder(name)) return ExclusionRule{Kind::test};
        if (const auto kind = not_program_folder(relative, name)) return ExclusionRule{*kind};
    }
    if (git_->is_ignored(relative, true)) return ExclusionRule{Kind::git_ignore};
    return std::nullopt;
}

void PathSelector::listed_folder(std::string_view relative, bool holds_git_ignore_file) {
    if (git_) git_->listed_folder(relative, holds_git_ignore_file);
}

std::optional<ExclusionRule> PathSelector::file_rule(std::string_view relative,
                                                     std::string_view name) {
    if (is_forced(relative)) return std::nullopt;
    if (auto rule = entered_folder_rule(relative)) return rule;
    return rule_of_file(relative, name);
}

std::optional<ExclusionRule> PathSelector::rule_of_file(std::string_view relative,
                                                        std::string_view name) {
    if (auto rule = pattern_rule(relative, false)) return rule;
    if (!settings_.smart_select) return std::nullopt;
    if (is_lock_file(name)) return ExclusionRule{Kind::lock_file};
    if (is_minified_name(name)) return ExclusionRule{Kind::minified_name};
    if (!settings_.include_tests && is_test_file(name)) return ExclusionRule{Kind::test};
    if (settings_.program_only) {
        if (!settings_.include_tests && is_numbered_test_script(relative, name)) {
            return ExclusionRule{Kind::test};
        }
        if (const auto kind = not_program_file(name)) return ExclusionRule{*kind};
    }
    if (git_->is_ignored(relative, false)) return ExclusionRule{Kind::git_ignore};
    return std::nullopt;
}

bool PathSelector::is_forced(std::string_view relative) const {
    if (forced_.empty()) return false;
    const auto path = project_path(relative);
    return path && forced_.covers(*path);
}

std::optional<ExclusionRule> PathSelector::entered_folder_rule(std::string_view relative) const {
    // The walk goes depth-first: the innermost entered folder was entered last.
    for (auto folder = entered_.rbegin(); folder != entered_.rend(); ++folder) {
        const std::string& at = folder->relative;
        if (relative.starts_with(at) && relative.size() > at.size() && relative[at.size()] == '/') {
            return folder->rule;
        }
    }
    return std::nullopt;
}

std::optional<std::string> PathSelector::project_path(std::string_view relative) const {
    if (!source_prefix_) return std::nullopt;
    return *source_prefix_ + std::string(relative);
}

std::optional<ExclusionRule> PathSelector::pattern_rule(std::string_view relative,
                                                        bool is_folder) const {
    if (!source_prefix_ || patterns_.empty()) return std::nullopt;
    const std::string path = *source_prefix_ + std::string(relative);
    for (const IgnorePattern& pattern : patterns_) {
        if (pattern.matches(path, is_folder)) {
            return ExclusionRule{Kind::user_pattern, pattern.pattern()};
        }
    }
    return std::nullopt;
}

}  // namespace velloran::selection
