#pragma once

#include <vector>

#include "file_info.hpp"
#include "project_info.hpp"

namespace velloran::bench {

// The discovery walk written over std::filesystem::directory_iterator instead of
// opendir/readdir, with the same rules and the same result. Kept beside the benchmark so
// that the choice of listing interface can be measured again.
std::vector<FileInfo> walk_with_std_filesystem(const ProjectInfo& project);

}  // namespace velloran::bench
