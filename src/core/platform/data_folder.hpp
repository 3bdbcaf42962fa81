#pragma once

#include <filesystem>

namespace velloran {

// The folder of the data files that come with the program (the document template):
// `data` beside the running program, as in the build tree, or else
// `../share/velloran/data` from it, as `cmake --install` lays them out. Never the working
// folder or the project, so no project can bring data of its own. Throws
// std::runtime_error naming both places when neither exists.
std::filesystem::path data_folder();

// The same search, from the folder `program_folder` that holds the program.
std::filesystem::path data_folder_from(const std::filesystem::path& program_folder);

}  // namespace velloran
