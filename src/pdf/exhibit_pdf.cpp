#include "exhibit_pdf.hpp"

#include <string>

#include "page_painter.hpp"
#include "pdf_document.hpp"
#include "platform/native_path.hpp"

namespace velloran::pdf {

std::string header_title(std::string_view software_name, std::string_view software_version) {
    std::string title(software_name);
    if (!software_version.empty()) {
        if (!title.empty()) title += ' ';
        title += software_version;
    }
    return title;
}

PdfOutcome write_exhibit_pdf(const layout::ExhibitLines& lines, std::string_view software_name,
                             std::string_view software_version, const std::filesystem::path& path) {
    AtomicFile file(text_of_path(path));
    PdfOutcome outcome = write_pages_pdf(
        lines, {.software_name = software_name, .software_version = software_version}, file, path);
    file.commit();
    return outcome;
}

PdfOutcome write_pages_pdf(const layout::ExhibitLines& lines, const layout::PdfHeader& header,
                           AtomicFile& file, const std::filesystem::path& path) {
    PagePainter painter(header);
    PdfDocument document(file, path,
                         {.title = painter.title(), .creation_date = pdf_creation_date()});
    for (std::size_t page = 0; page < page_count(lines); ++page) {
        painter.draw_page(document.context(), page_lines(lines, page), page + 1);
        document.end_page();
    }
    document.finish();
    return {.missing_characters = painter.missing()};
}

}  // namespace velloran::pdf
