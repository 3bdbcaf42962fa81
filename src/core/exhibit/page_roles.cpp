#include "exhibit/page_roles.hpp"

#include <set>

#include "exhibit/exhibit.hpp"
#include "exhibit/program_order.hpp"

namespace velloran::exhibit {

FilesByRole files_by_role(const Exhibit& exhibit, std::size_t first, std::size_t end) {
    std::array<std::set<std::uint32_t>, languages::role_count> files;
    const auto& lines = exhibit.lines().lines;
    for (std::size_t i = first; i < end && i < lines.size(); ++i) {
        const std::uint32_t file = lines[i].file;
        files[static_cast<std::size_t>(role_of(exhibit.files()[file]))].insert(file);
    }
    FilesByRole counts{};
    for (std::size_t role = 0; role < languages::role_count; ++role) counts[role] = files[role].size();
    return counts;
}

}  // namespace velloran::exhibit
