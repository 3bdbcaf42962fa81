#include "exhibit_run.hpp"

#include "exhibit/exhibit.hpp"
#include "guarded_run.hpp"

namespace velloran {

ExtractionOutcome run_exhibit(const exhibit::ExhibitSettings& settings, std::ostream& console) {
    return run_guarded<exhibit::Exhibit>(settings, console);
}

}  // namespace velloran
