#pragma once

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "file_info.hpp"
#include "run_totals.hpp"

namespace velloran {

// The summary of a run, the same for the normal run and the exhibit: the files that gave
// lines with their counts, where the document went (`document` none when output is off),
// and the run's totals. `file_note`, when given, adds its words to each file's line.
void print_run_summary(std::ostream& console, const FileList& files,
                       const std::optional<std::string>& document, const RunTotals& totals,
                       const std::function<std::string(const FileInfo&)>& file_note = {});

}  // namespace velloran
