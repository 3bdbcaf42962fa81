#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "selection/exclusion_rule.hpp"
#include "selection/forced_inclusions.hpp"
#include "selection/git_ignore.hpp"
#include "selection/ignore_pattern.hpp"
#include "selection/selection_settings.hpp"

namespace velloran::selection {

// The rules over paths that leave files and folders out of a walk, asked in this order,
// the first that matches naming the reason:
//  1. the user's patterns (SelectionSettings::exclude), each its own rule, in their order;
//  2. with smart_select, dependency and build folders by name, lock files by name;
//  3. with smart_select, minified files by name;
//  4. with smart_select and without include_tests, tests by their languages' conventions;
//  5. with program_only, what is not the program at all (not_program_paths), tests by more
//     conventions too;
//  6. with smart_select, what git ignores.
// A path listed in SelectionSettings::include_anyway, or below a listed folder, no rule
// leaves out. A folder a rule leaves out that holds a listed path is entered all the same,
// and what else lies in it is left out by that folder's rule, path by path.
//
// Git comes last because it is the one rule that asks the file system; the cheap name
// rules spare it most of the paths they leave out. Version control folders (.git) are never
// walked at all: they are no one's code and no rule to report (is_version_control_folder).
//
// Paths are relative to the source root, '/'-separated; "" is the source root itself,
// which no rule leaves out.
class PathSelector {
public:
    // Throws when a pattern cannot be read or git's rules cannot be set up.
    PathSelector(const SelectionSettings& settings, std::string_view project_root,
                 std::string_view source_root);

    // True when any rule over paths is on: smart_select or a pattern.
    static bool applies(const SelectionSettings& settings);

    // The rule that leaves out the folder at `relative`, named `name`, or none.
    std::optional<ExclusionRule> folder_rule(std::string_view relative, std::string_view name);
    // Tells the rules what the walk's listing of the folder at `relative` showed, before it
    // asks about the files there: whether the folder holds a .gitignore.
    void listed_folder(std::string_view relative, bool holds_git_ignore_file);
    // The rule that leaves out the file at `relative`, named `name`, or none.
    std::optional<ExclusionRule> file_rule(std::string_view relative, std::string_view name);

private:
    std::optional<ExclusionRule> rule_of_folder(std::string_view relative, std::string_view name);
    std::optional<ExclusionRule> rule_of_file(std::string_view relative, std::string_view name);
    std::optional<ExclusionRule> pattern_rule(std::string_view relative, bool is_folder) const;

    SelectionSettings settings_;
    std::vector<IgnorePattern> patterns_;
    // Where the source root lies in the project folder, since patterns are written from
    // there: "" or ending in '/'; none when it lies outside it.
    std::optional<std::string> source_prefix_;
    std::optional<GitIgnore> git_;
    ForcedInclusions forced_;
    // Folders a rule leaves out, entered to reach a forced path below them, with that rule.
    struct EnteredFolder {
        std::string relative;
        ExclusionRule rule;
    };
    std::vector<EnteredFolder> entered_;

    // The forced paths' verdict on `relative`: true when a forced path covers it.
    bool is_forced(std::string_view relative) const;
    // The rule of the entered folder `relative` lies in, or none.
    std::optional<ExclusionRule> entered_folder_rule(std::string_view relative) const;
    std::optional<std::string> project_path(std::string_view relative) const;
};

}  // namespace velloran::selection
