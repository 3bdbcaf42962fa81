/*
 * Answers whether a path of the work tree is ignored, from a stack of levels that runs from the
 * root down to one folder. Both questions first call reach, which moves the stack to the folder
 * concerned, then look at the ignored flag of its top level. is_ignored goes on to verdict, which
 * searches the levels from the deepest up and then the outer rules. Asking therefore changes the
 * stack, and verdict relies on reach having run for the same path.
 */
#include "selection/ignore_levels.hpp"

#include <utility>

namespace velloran::selection {

IgnoreLevels::IgnoreLevels() : levels_(1) {}

IgnoreLevels::IgnoreLevels(std::string work_tree, std::vector<IgnoreRules> outer_rules,
                           bool ignore_case)
    : work_tree_(std::move(work_tree)),
      outer_rules_(std::move(outer_rules)),
      ignore_case_(ignore_case) {
    levels_.push_back({"", read_ignore_file("")});
}

bool IgnoreLevels::is_ignored(std::string_view path, bool is_folder) {
    const std::size_t slash = path.rfind('/');
    reach(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1));
    if (levels_.back().ignored) return true;
    return verdict(path, is_folder) == IgnoreVerdict::ignored;
}

bool IgnoreLevels::is_inside_ignored_folder(std::string_view folder) {
    reach(folder);
    return levels_.back().ignored;
}

void IgnoreLevels::note_no_ignore_file_in(std::string_view folder) {
    // One folder is remembered at a time: a second note replaces the first.
    folder_without_ignore_file_.assign(folder);
    knows_folder_without_ignore_file_ = true;
}

void IgnoreLevels::reach(std::string_view folder) {
    // The root's level, "", leads everywhere and stays.
    while (!folder.starts_with(levels_.back().folder)) levels_.pop_back();
    while (levels_.back().folder.size() < folder.size()) {
        const std::size_t slash = folder.find('/', levels_.back().folder.size());
        std::string next(folder.substr(0, slash + 1));
        // Judged before `next` is pushed, so the folder's own .gitignore has no say on the folder
        // itself. Going from "src/" to "src/a/b/", `next` is "src/a/" and the verdict is asked
        // about "src/a".
        const bool ignored =
            levels_.back().ignored ||
            verdict(std::string_view(next).substr(0, slash), true) == IgnoreVerdict::ignored;
        const bool known_without_file =
            knows_folder_without_ignore_file_ && folder_without_ignore_file_ == next;
        IgnoreRules rules = ignored || known_without_file ? IgnoreRules() : read_ignore_file(next);
        levels_.push_back({std::move(next), std::move(rules), ignored});
    }
}

IgnoreRules IgnoreLevels::read_ignore_file(std::string_view folder) const {
    std::string path = work_tree_;
    path.append(folder).append(git_ignore_file_name);
    return IgnoreRules::read(path, false);
}

IgnoreVerdict IgnoreLevels::verdict(std::string_view path, bool is_folder) const {
    // The deepest folder's rules decide first.
    for (auto at = levels_.rbegin(); at != levels_.rend(); ++at) {
        const Level& level = *at;
        if (level.rules.empty()) continue;
        // Each level's folder leads to the path, so its length can be cut off: at level "src/",
        // "src/a/b.c" is asked about as "a/b.c".
        const auto found =
            level.rules.verdict(path.substr(level.folder.size()), is_folder, ignore_case_);
        if (found != IgnoreVerdict::unmatched) return found;
    }
    for (const IgnoreRules& rules : outer_rules_) {
        const auto found = rules.verdict(path, is_folder, ignore_case_);
        if (found != IgnoreVerdict::unmatched) return found;
    }
    return IgnoreVerdict::unmatched;
}

}  // namespace velloran::selection
