#pragma once

#include <filesystem>

namespace velloran::fuzz {

// A folder of this fuzzing process's own, made at the first call and removed with all it
// holds when the process exits normally. It lies in /dev/shm when there is one: the save
// flushes to disk, which costs nothing in memory and would slow every run down on a disk.
const std::filesystem::path& scratch_folder();

}  // namespace velloran::fuzz
