#pragma once

#include <iostream>
#include <optional>

#include "exhibit/exhibit.hpp"
#include "exhibit/exhibit_settings.hpp"
#include "extraction.hpp"

namespace velloran {

// The registration exhibit as both front ends start it: runs the exhibit of `settings`
// (drawing PDFs with the PDF library unless the settings bring their own writer),
// printing to `console`; a failure ends the run and is returned with the warnings found up
// to it, the console flushed first.
ExtractionOutcome run_exhibit(exhibit::ExhibitSettings settings,
                              std::ostream& console = std::cout);

// The same, building the run in `exhibit`, where it stays for a front end that shows what the
// run made: its pages, its summary.
ExtractionOutcome run_exhibit_in(std::optional<exhibit::Exhibit>& exhibit,
                                 exhibit::ExhibitSettings settings, std::ostream& console);

}  // namespace velloran
