#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "selection/selection_tally.hpp"

namespace velloran::selection {

// Paths a report shows of each rule unless every one is asked for.
inline constexpr std::size_t paths_shown = 3;

// "1 file", "3 folders".
std::string count_of(std::size_t count, std::string_view thing);

// The first paths_shown of `items` (all of them when `all`), each as `text` gives it, then
// how many more there are: "a, b, c, and 4 more".
template <typename Item>
std::string listing(const std::vector<Item>& items, bool all,
                    const std::function<std::string(const Item&)>& text) {
    std::string out;
    const std::size_t shown = all ? items.size() : std::min(items.size(), paths_shown);
    for (std::size_t i = 0; i < shown; ++i) out += (i == 0 ? "" : ", ") + text(items[i]);
    if (shown < items.size()) out += ", and " + std::to_string(items.size() - shown) + " more";
    return out;
}

// One line a rule: "  lock file: 1 file (package-lock.json)", the paths as `shown_path`
// writes them, folders with a trailing '/'.
void print_tally(const SelectionTally& tally, bool all,
                 const std::function<std::string(const std::string&)>& shown_path,
                 std::ostream& console);

}  // namespace velloran::selection
