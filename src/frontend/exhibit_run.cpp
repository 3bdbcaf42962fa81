#include "exhibit_run.hpp"

#include <exception>
#include <optional>
#include <utility>

#include "exhibit/exhibit.hpp"
#include "pdf_writer.hpp"

namespace velloran {

ExtractionOutcome run_exhibit(exhibit::ExhibitSettings settings, std::ostream& console) {
    if (!settings.write_pdf) settings.write_pdf = library_pdf_writer();
    std::optional<exhibit::Exhibit> exhibit;
    ExtractionOutcome outcome;
    try {
        exhibit.emplace(std::move(settings), console);
        exhibit->run();
    } catch (const std::exception& failure) {
        console.flush();
        outcome = {.status = ExtractionOutcome::Status::failed, .failure = failure.what()};
    }
    if (exhibit) outcome.warnings = exhibit->warnings();
    return outcome;
}

}  // namespace velloran
