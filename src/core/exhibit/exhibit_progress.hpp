#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace velloran::exhibit {

// Where a run stands, for a front end's progress display. Until the walk has finished,
// `files` is 0 and only `current_file` (the folder being walked) moves.
struct ExhibitProgress {
    std::uint64_t files = 0;       // files to read, once known
    std::uint64_t files_read = 0;  // files read so far
    std::uint64_t lines_read = 0;  // source lines read so far
    std::string_view current_file;
};

// Called as the run goes, from the thread that runs it; returning false cancels the run,
// which then ends with RunCancelled before writing anything.
using ProgressCallback = std::function<bool(const ExhibitProgress&)>;

// The run was cancelled through its progress callback; nothing was written.
class RunCancelled : public std::runtime_error {
public:
    RunCancelled() : std::runtime_error("the run was cancelled") {}
};

}  // namespace velloran::exhibit
