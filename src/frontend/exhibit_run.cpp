#include "exhibit_run.hpp"

#include <exception>
#include <optional>
#include <utility>

#include "exhibit/exhibit.hpp"
#include "exhibit_pdf.hpp"

namespace velloran {

namespace {

std::vector<char32_t> write_pdf(const exhibit::ExhibitLines& lines, std::string_view software_name,
                                std::string_view software_version, docx::AtomicFile& file,
                                const std::filesystem::path& path) {
    return pdf::write_exhibit_pdf(lines, software_name, software_version, file, path)
        .missing_characters;
}

}  // namespace

ExtractionOutcome run_exhibit(exhibit::ExhibitSettings settings, std::ostream& console) {
    if (!settings.write_pdf) settings.write_pdf = write_pdf;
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
