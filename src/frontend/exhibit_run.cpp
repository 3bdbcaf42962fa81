#include "exhibit_run.hpp"

#include <exception>
#include <optional>

#include "exhibit/exhibit.hpp"

namespace velloran {

ExtractionOutcome run_exhibit(const exhibit::ExhibitSettings& settings, std::ostream& console) {
    std::optional<exhibit::Exhibit> exhibit;
    ExtractionOutcome outcome;
    try {
        exhibit.emplace(settings, console);
        exhibit->run();
    } catch (const std::exception& failure) {
        console.flush();
        outcome = {.status = ExtractionOutcome::Status::failed, .failure = failure.what()};
    }
    if (exhibit) outcome.warnings = exhibit->warnings();
    return outcome;
}

}  // namespace velloran
