#include "exhibit_run.hpp"

#include "exhibit/exhibit.hpp"
#include "guarded_run.hpp"
#include "pdf_writer.hpp"

namespace velloran {

ExtractionOutcome run_exhibit(exhibit::ExhibitSettings settings, std::ostream& console) {
    if (!settings.write_pdf) settings.write_pdf = library_pdf_writer();
    return run_guarded<exhibit::Exhibit>(settings, console);
}

}  // namespace velloran
