#pragma once

#include <set>
#include <string>
#include <vector>

#include "selection/selection_settings.hpp"
#include "selection/selection_tally.hpp"

namespace velloran::testing {

// What a walk of a real project collected and left out, paths relative to the project.
struct SelectionWalk {
    std::string root;
    std::set<std::string> collected;
    selection::SelectionTally tally;

    // The paths `rule` left out, in walk order, folders ending in '/'.
    std::vector<std::string> left_out_by(const selection::ExclusionRule& rule) const;
};

SelectionWalk walk_with(const std::string& project_root,
                        const selection::SelectionSettings& selection);

// Runs `command` through the shell in `folder`; fails the test when it fails.
void run_in(const std::string& folder, const std::string& command);

}  // namespace velloran::testing
