#pragma once

#include <exception>
#include <iostream>
#include <optional>
#include <utility>

#include "extraction_outcome.hpp"
#include "run_failure.hpp"

namespace velloran {

// Builds a `Run` (Project, Exhibit) from `settings` in `run` and runs it; a failure on the
// way, from the configuration file to the save, running out of memory too, ends the run and
// is returned with the warnings found up to it. The console is flushed first, so what the run
// printed comes out ahead of whatever the front end shows. `run` keeps what the run made, as
// far as it got.
template <typename Run, typename Settings>
ExtractionOutcome run_guarded_in(std::optional<Run>& run, const Settings& settings,
                                 std::ostream& console) {
    ExtractionOutcome outcome;
    try {
        run.emplace(settings, console);
        run->run();
    } catch (const std::exception& failure) {
        console.flush();
        RunFailure details = failure_of(failure);
        outcome = {.status = ExtractionOutcome::Status::failed,
                   .failure = details.message,
                   .failure_details = std::move(details)};
    }
    if (run) outcome.warnings = run->warnings();
    return outcome;
}

// The same, for a front end that needs only the outcome.
template <typename Run, typename Settings>
ExtractionOutcome run_guarded(const Settings& settings, std::ostream& console) {
    std::optional<Run> run;
    return run_guarded_in(run, settings, console);
}

}  // namespace velloran
