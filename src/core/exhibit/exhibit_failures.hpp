#pragma once

#include <string>

#include "run_error.hpp"
#include "selection/selection_tally.hpp"

namespace velloran::exhibit {

// The exhibit found no source lines below `source_root`.
RunError no_source_lines(const std::string& source_root);

// The file named to go first, `named` as the user gave it, is at `path` (in normal form) but
// not among the exhibit's files: a rule of `tally` left it out, or the folder that holds it;
// or nothing is there; or it is there but no file the exhibit reads.
RunError first_file_refusal(const std::string& named, const std::string& path,
                            const selection::SelectionTally& tally);

}  // namespace velloran::exhibit
