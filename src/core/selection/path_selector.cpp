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
    : settings_(settings) {
    if (!settings_.exclude.empty()) {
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
    if (relative.empty()) return std::nullopt;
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

std::optional<ExclusionRule> PathSelector::pattern_rule(std::string_view relative,
                                                        bool is_folder) const {
    if (!source_prefix_) return std::nullopt;
    const std::string path = *source_prefix_ + std::string(relative);
    for (const IgnorePattern& pattern : patterns_) {
        if (pattern.matches(path, is_folder)) {
            return ExclusionRule{Kind::user_pattern, pattern.pattern()};
        }
    }
    return std::nullopt;
}

}  // namespace velloran::selection
