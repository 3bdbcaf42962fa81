#pragma once

#include <set>
#include <string>
#include <vector>

#include "exhibit/exhibit_settings.hpp"
#include "support/temp_dir.hpp"

namespace velloran::testing {

// What an exhibit run in process gave: its printed lines, where each comes from, the files
// that have lines in the program, and its report.
struct ExhibitOutcome {
    std::vector<std::string> texts;
    std::vector<std::string> sources;  // "file:line" of each printed line
    std::set<std::string> files_in;    // relative to the project directory
    // The console, the project directory written as "<project>" wherever it occurs.
    std::string report;
};

// A dry run of `dir` with the exhibit's default selection.
exhibit::ExhibitSettings dry_run_settings(const TempDir& dir);

// Runs the exhibit with `settings`; a failure propagates.
ExhibitOutcome run_exhibit(const exhibit::ExhibitSettings& settings);

}  // namespace velloran::testing
