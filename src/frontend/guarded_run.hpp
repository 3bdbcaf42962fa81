#pragma once

#include <exception>
#include <iostream>
#include <new>
#include <optional>

#include "extraction_outcome.hpp"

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
    } catch (const std::bad_alloc&) {
        // Its own text says nothing a user can act on; where the run knew the file, it threw
        // an OutOfMemory naming it instead.
        console.flush();
        outcome = {.status = ExtractionOutcome::Status::failed,
                   .failure = "ran out of memory"};
    } catch (const std::exception& failure) {
        console.flush();
        outcome = {.status = ExtractionOutcome::Status::failed, .failure = failure.what()};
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
