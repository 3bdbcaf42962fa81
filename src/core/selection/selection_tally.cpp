#include "selection/selection_tally.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace velloran::selection {

void SelectionTally::record(const ExclusionRule& rule, std::string path, bool is_folder) {
    // A handful of rules: a linear search beats any index here.
    auto found = std::ranges::find(rules_, rule, &RuleTally::rule);
    if (found == rules_.end()) found = rules_.insert(rules_.end(), RuleTally{.rule = rule});
    found->paths.push_back({.path = std::move(path), .is_folder = is_folder});
}

const RuleTally* SelectionTally::find(const ExclusionRule& rule) const {
    const auto found = std::ranges::find(rules_, rule, &RuleTally::rule);
    return found == rules_.end() ? nullptr : &*found;
}

std::size_t SelectionTally::total() const noexcept {
    std::size_t sum = 0;
    for (const RuleTally& tally : rules_) sum += tally.count();
    return sum;
}

SelectionTally SelectionTally::in_fixed_order() const {
    SelectionTally ordered = *this;
    std::ranges::stable_sort(ordered.rules_, {}, [](const RuleTally& tally) {
        return std::pair{tally.rule.kind, std::string_view(tally.rule.pattern)};
    });
    for (RuleTally& tally : ordered.rules_) std::ranges::sort(tally.paths, {}, &ExcludedPath::path);
    return ordered;
}

}  // namespace velloran::selection
