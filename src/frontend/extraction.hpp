#pragma once

#include <iostream>
#include <optional>
#include <string_view>

#include "extraction_outcome.hpp"
#include "run_settings.hpp"

namespace velloran {

// The run that both front ends start from what their user typed: reads `typed_limit` (UTF-8),
// with the blanks around it dropped, by parse_whole_number and refuses the run when it holds no
// whole number; otherwise runs the extraction of `settings` with that limit in place of
// `settings.lines_to_extract`, printing to `console`.
//
// A failure (any std::exception, from the configuration file to the save) ends the run and is
// returned. The console is flushed first, so what the run printed before it comes out ahead
// of whatever the front end shows.
ExtractionOutcome run_extraction(RunSettings settings, std::string_view typed_limit,
                                 std::ostream& console = std::cout);

// The line limit of `typed_limit` as run_extraction reads it; nothing when run_extraction
// would refuse it. For a front end that checks it before it starts the run.
std::optional<double> typed_line_limit(std::string_view typed_limit);

}  // namespace velloran
