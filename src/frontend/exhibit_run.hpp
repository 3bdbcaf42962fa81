#pragma once

#include <iostream>

#include "exhibit/exhibit_settings.hpp"
#include "extraction.hpp"

namespace velloran {

// The registration exhibit as both front ends start it: runs the exhibit of `settings`
// (drawing PDFs with the PDF library unless the settings bring their own writer),
// printing to `console`; a failure ends the run and is returned with the warnings found up
// to it, the console flushed first.
ExtractionOutcome run_exhibit(exhibit::ExhibitSettings settings,
                              std::ostream& console = std::cout);

}  // namespace velloran
