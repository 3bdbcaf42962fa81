#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "file_info.hpp"
#include "languages/language_table.hpp"

namespace velloran::exhibit {

// The part the file plays in the program, as the language table gives its kind.
languages::Role role_of(const FileInfo& file);

// Whether a path below the source root lies in a folder whose programs are not the
// applicant's main one: mock data, scripts, examples, demos, samples, documentation, tools,
// benchmarks, tests; one of the top two folders.
bool is_in_side_folder(std::string_view relative);

// Puts `files`, in exhibit path order with the program's entry at `entry`, in program order:
// the entry first, then the other files of program logic, those in the entry's own folder
// before the rest, then the markup, styles, configuration and data, and the program logic
// of side folders. Each group keeps the path order. Gives how many files, all at the front,
// are the entry and the program logic.
std::size_t arrange_in_program_order(FileList& files, std::optional<std::size_t> entry,
                                     std::string_view source_root);

// Where the markup, styles, configuration and data go between the program logic: after the
// logic files before the index given, so that the logic after them fills the exhibit's last
// half where there is enough for both halves, and about half of it where there is less. `logic_ends[i]` is where the logic's
// printed lines stand after its file i, the entry being file 0. Gives a file index, at least 1 so
// that the entry stays first.
std::size_t logic_split(const std::vector<std::uint64_t>& logic_ends);

}  // namespace velloran::exhibit
