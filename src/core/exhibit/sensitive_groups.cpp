#include "exhibit/sensitive_groups.hpp"

#include <map>
#include <utility>

#include "exhibit/exhibit.hpp"

namespace velloran::exhibit {
namespace {

struct Numbers {
    std::vector<std::uint64_t> pages;
    std::vector<std::uint64_t> source_lines;
};

}  // namespace

std::vector<SensitiveGroup> sensitive_groups(const Exhibit& exhibit) {
    // Keyed by the file's index, so that the files come in the exhibit's order.
    std::map<std::pair<std::uint32_t, selection::SensitiveFinding::Kind>, Numbers> grouped;
    for (const Exhibit::SensitiveLine& line : exhibit.sensitive_lines()) {
        Numbers& numbers = grouped[{line.file, line.kind}];
        numbers.pages.push_back(line.page);
        numbers.source_lines.push_back(line.source_line);
    }
    std::vector<SensitiveGroup> groups;
    groups.reserve(grouped.size());
    for (auto& [where, numbers] : grouped) {
        groups.push_back({.file = where.first,
                          .kind = where.second,
                          .count = numbers.pages.size(),
                          .pages = text::consecutive_ranges(std::move(numbers.pages)),
                          .source_lines =
                              text::consecutive_ranges(std::move(numbers.source_lines))});
    }
    return groups;
}

}  // namespace velloran::exhibit
