#pragma once

#include <optional>
#include <string>

#include "selection/exclusion_rule.hpp"

namespace velloran::selection {

// The rule that leaves the file at `path` out as machine-made, judged on its whole text
// (machine_made_rule); none when a person wrote it, or when it cannot be opened or read:
// reading it for its lines then reports why.
std::optional<ExclusionRule::Kind> machine_made_rule_of_file(const std::string& path);

}  // namespace velloran::selection
