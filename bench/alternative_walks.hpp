#pragma once

#include <vector>

#include "file_info.hpp"
#include "project_info.hpp"

namespace velloran::bench {

// The discovery walk written over other listing interfaces, with the same rules and the
// same result as ProjectProcessor. Kept beside the benchmark so that the choice of
// interface can be measured again.

// Over std::filesystem::directory_iterator.
FileList walk_with_std_filesystem(const ProjectInfo& project);

// Over POSIX opendir/fdopendir and readdir, with d_type and fstatat.
FileList walk_with_readdir(const ProjectInfo& project);

}  // namespace velloran::bench
