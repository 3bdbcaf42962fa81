/*
 * Starts an exhibit run, first filling in the PDF library's writer where the settings bring none.
 * run_exhibit keeps the exhibit in a local variable, so it is gone once the outcome is returned.
 */
#include "exhibit_run.hpp"

#include <utility>

#include "exhibit/exhibit.hpp"
#include "guarded_run.hpp"
#include "pdf_writer.hpp"

namespace velloran {

ExtractionOutcome run_exhibit(exhibit::ExhibitSettings settings, std::ostream& console) {
    std::optional<exhibit::Exhibit> exhibit;
    return run_exhibit_in(exhibit, std::move(settings), console);
}

ExtractionOutcome run_exhibit_in(std::optional<exhibit::Exhibit>& exhibit,
                                 exhibit::ExhibitSettings settings, std::ostream& console) {
    if (!settings.request.write_pdf) settings.request.write_pdf = library_pdf_writer();
    return run_guarded_in(exhibit, settings, console);
}

}  // namespace velloran
