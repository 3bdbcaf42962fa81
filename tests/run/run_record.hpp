#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run_settings.hpp"

namespace velloran::testing {

// A discovered file and the kept lines a run took from it.
struct FileShare {
    std::string path;
    std::uint64_t extracted = 0;
};

// All that one run of a Project shows its caller, as text that compares whole between runs:
// how it ended (the exception's type and message), the console, the warnings, each
// discovered file's counts and encoding (completed runs only: a failed run promises none),
// and the document's code runs, or that there is no document.
struct RunRecord {
    std::string text;
    bool failed = false;
    // In discovery order; a failed run's too, counted as far as it got.
    std::vector<FileShare> files;
    std::uint64_t total_extracted() const;
    // The index in `files` of the last file that gave a kept line; none when no file did.
    std::optional<std::size_t> last_contributor() const;

    // As one string and back, to cross a process boundary.
    std::string encode() const;
    static RunRecord decode(std::string_view encoded);
};

// Runs a fresh Project with `settings` and records it; a document already at its output
// path is removed first, so that the record tells whether the run wrote one.
RunRecord record_run(const RunSettings& settings);

// The same, with the run (Project::run) made by run_unprivileged. The Project is made here
// first: it opens the document template from the program's data folder, which the user who
// reads may be unable to reach, wherever the build folder lies.
RunRecord record_unprivileged_run(const RunSettings& settings);

// Empty when the texts are equal; otherwise the first line where they part, with its number.
std::string first_difference(std::string_view expected, std::string_view actual);

}  // namespace velloran::testing
