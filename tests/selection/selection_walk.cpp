#include "selection/selection_walk.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "discovery/project_processor.hpp"
#include "project_info.hpp"

namespace velloran::testing {
namespace {

std::string below(const std::string& root, const std::string& path) {
    return path.starts_with(root + "/") ? path.substr(root.size() + 1) : path;
}

}  // namespace

std::vector<std::string> SelectionWalk::left_out_by(const selection::ExclusionRule& rule) const {
    std::vector<std::string> paths;
    if (const auto* rule_tally = tally.find(rule)) {
        for (const auto& excluded : rule_tally->paths) {
            paths.push_back(below(root, excluded.path) + (excluded.is_folder ? "/" : ""));
        }
    }
    return paths;
}

SelectionWalk walk_with(const std::string& project_root,
                        const selection::SelectionSettings& selection) {
    std::ostringstream console;
    RunSettings settings{.request = {.project_root = project_root}};
    settings.request.selection = selection;
    const ProjectInfo info(settings, console);
    ProjectProcessor walk(info.walk_settings());
    SelectionWalk result{.root = project_root, .collected = {}, .tally = {}};
    for (const auto& file : walk.process()) {
        result.collected.insert(below(project_root, file.file_path()));
    }
    result.tally = walk.selection_tally();
    return result;
}

void run_in(const std::string& folder, const std::string& command) {
    const std::string line = "cd '" + folder + "' && " + command + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

}  // namespace velloran::testing
