#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "selection/exclusion_rule.hpp"

namespace velloran::selection {

// A file or folder a rule left out; nothing below a folder is walked or counted.
struct ExcludedPath {
    std::string path;
    bool is_folder = false;

    friend bool operator==(const ExcludedPath&, const ExcludedPath&) = default;
};

// What one rule left out, in the order the walk met it.
struct RuleTally {
    ExclusionRule rule;
    std::vector<ExcludedPath> paths{};

    std::size_t count() const noexcept { return paths.size(); }
};

// Per rule, the files and folders left out, the rules in the order they first left
// something out.
class SelectionTally {
public:
    void record(const ExclusionRule& rule, std::string path, bool is_folder);

    const std::vector<RuleTally>& rules() const noexcept { return rules_; }
    // The tally of `rule`, or none when it left nothing out.
    const RuleTally* find(const ExclusionRule& rule) const;
    // Files and folders left out by all rules together.
    std::size_t total() const noexcept;
    bool empty() const noexcept { return rules_.empty(); }
    // The rules by kind (the user's patterns by their text) and each rule's paths in byte
    // order. The walk meets files in the order the file system lists them, which differs
    // between file systems and with the order the files were made; what reports show of the
    // same tree must not.
    SelectionTally in_fixed_order() const;

private:
    std::vector<RuleTally> rules_;
};

}  // namespace velloran::selection
