#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "selection/sensitive_data.hpp"
#include "text/number_ranges.hpp"

namespace velloran::exhibit {

class Exhibit;

// The personal data or secrets of one kind in one file, as one warning names them: how many
// there are, and the pages and source lines they are on.
struct SensitiveGroup {
    std::uint32_t file = 0;
    selection::SensitiveFinding::Kind kind{};
    std::size_t count = 0;
    std::vector<text::NumberRange> pages;
    std::vector<text::NumberRange> source_lines;
};

// The ranges of pages or of lines a warning names before it ends in "…": enough to show
// where the findings are, not a line per page.
inline constexpr std::size_t sensitive_ranges_named = 10;

// The exhibit's sensitive lines grouped per file and kind, the files in the exhibit's order
// and each file's kinds in the order the kinds are listed.
std::vector<SensitiveGroup> sensitive_groups(const Exhibit& exhibit);

}  // namespace velloran::exhibit
