#pragma once

#include <QString>

#include <iostream>
#include <string>
#include <vector>

#include "run_settings.hpp"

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
    // What the run found that the user should hear of (Project::warnings), also when it
    // failed after reading the configuration.
    std::vector<std::string> warnings{};
};

// The run that both front ends start from what their user typed: reads `typed_limit`, with
// the blanks around it dropped, by parse_whole_number and refuses the run when it holds no
// whole number; otherwise runs the extraction of `settings` with that limit in place of
// `settings.lines_to_extract`, printing to `console`.
//
// A failure (any std::exception, from the configuration file to the save) ends the run and is
// returned. The console is flushed first, so what the run printed before it comes out ahead
// of whatever the front end shows.
ExtractionOutcome run_extraction(RunSettings settings, const QString& typed_limit,
                                 std::ostream& console = std::cout);

}  // namespace velloran
