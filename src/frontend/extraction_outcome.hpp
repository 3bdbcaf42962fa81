#pragma once

#include <string>
#include <vector>

#include "run_failure.hpp"

namespace velloran {

// How a run started from a front end ended. The front end decides how to show it.
struct ExtractionOutcome {
    enum class Status {
        // The run went to its end (and wrote its document, when output is on).
        done,
        // Refused before anything was read or printed: the typed line limit is no whole number.
        limit_not_whole_number,
        // The run failed on the way; `failure` holds the failure's own text.
        failed,
    };

    Status status = Status::done;
    std::string failure{};
    // The same failure as data, for a front end that words it itself.
    RunFailure failure_details{};
    // What the run found that the user should hear of (Project::warnings), also when it
    // failed after reading the configuration.
    std::vector<std::string> warnings{};
};

}  // namespace velloran
