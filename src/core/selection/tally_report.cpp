/*
 * Prints a selection tally as one indented line per rule, giving the rule's name, how many files
 * and folders it covers, and a listing of their paths that is shortened unless all are wanted.
 */
#include "selection/tally_report.hpp"

#include <algorithm>

namespace velloran::selection {
namespace {

// "3 files and 1 folder", "2 folders".
std::string files_and_folders(const std::vector<ExcludedPath>& paths) {
    const auto folders = static_cast<std::size_t>(
        std::ranges::count_if(paths, [](const ExcludedPath& path) { return path.is_folder; }));
    const std::size_t files = paths.size() - folders;
    // An empty list ends here as "0 files".
    if (folders == 0) return count_of(files, "file");
    if (files == 0) return count_of(folders, "folder");
    return count_of(files, "file") + " and " + count_of(folders, "folder");
}

}  // namespace

std::string count_of(std::size_t count, std::string_view thing) {
    // Plurals only gain an "s", so `thing` must be a regular noun; 0 gives "0 files".
    return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

void print_tally(const SelectionTally& tally, bool all,
                 const std::function<std::string(const std::string&)>& shown_path,
                 std::ostream& console) {
    // Spelled out as std::function because listing deduces Item from this argument too, which a
    // bare lambda would not allow.
    const std::function<std::string(const ExcludedPath&)> path_text =
        [&](const ExcludedPath& path) {
            return shown_path(path.path) + (path.is_folder ? "/" : "");
        };
    const SelectionTally ordered = tally.in_fixed_order();
    for (const RuleTally& rule : ordered.rules()) {
        // The counts cover every path, even those listing cuts: five files without `all` give "5
        // files (a, b, c, and 2 more)".
        console << "  " << rule.rule.name() << ": " << files_and_folders(rule.paths) << " ("
                << listing(rule.paths, all, path_text) << ")\n";
    }
}

}  // namespace velloran::selection
