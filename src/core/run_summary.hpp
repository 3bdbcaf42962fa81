#pragma once

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "file_info.hpp"
#include "run_totals.hpp"

namespace velloran {

// The summary of a run, the same for the normal run and the exhibit: the files that gave
// lines with their counts, where the document went (`document` none when output is off),
// and the run's totals.
void print_run_summary(std::ostream& console, const FileList& files,
                       const std::optional<std::string>& document, const RunTotals& totals);

}  // namespace velloran
