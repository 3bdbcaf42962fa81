/*
 * Starts an extraction from a typed line limit. The limit is parsed first, so a refused one
 * returns before a Project is built; otherwise it goes into the settings, with a PDF writer if
 * they lack one, and run_guarded does the rest.
 */
#include "extraction.hpp"

#include <optional>

#include "blank_text.hpp"
#include "guarded_run.hpp"
#include "pdf_writer.hpp"
#include "project.hpp"
#include "whole_number.hpp"

namespace velloran {

ExtractionOutcome run_extraction(RunSettings settings, std::string_view typed_limit,
                                 std::ostream& console) {
    const std::optional<double> limit = typed_line_limit(typed_limit);
    if (!limit) return {.status = ExtractionOutcome::Status::limit_not_whole_number};
    settings.lines_to_extract = *limit;
    if (!settings.request.write_pdf) settings.request.write_pdf = library_pdf_writer();
    return run_guarded<Project>(settings, console);
}

std::optional<double> typed_line_limit(std::string_view typed_limit) {
    return parse_whole_number(trim_blanks(typed_limit));
}

}  // namespace velloran
