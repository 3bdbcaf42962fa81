#pragma once

#include <array>
#include <cstddef>

#include "languages/language_table.hpp"

namespace velloran::exhibit {

class Exhibit;

// How many files of each role, by the role's value, give the printed lines [first, end) of
// the exhibit's pages.
using FilesByRole = std::array<std::size_t, languages::role_count>;
FilesByRole files_by_role(const Exhibit& exhibit, std::size_t first, std::size_t end);

}  // namespace velloran::exhibit
