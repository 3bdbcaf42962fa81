/*
 * Adapts the PDF library's page writer to layout::PdfWriter, passing on only the
 * missing_characters of its result.
 */
#include "pdf_writer.hpp"

#include "exhibit_pdf.hpp"

namespace velloran {

layout::PdfWriter library_pdf_writer() {
    return [](const layout::ExhibitLines& lines, const layout::PdfHeader& header,
              AtomicFile& file, const std::filesystem::path& path) {
        return pdf::write_pages_pdf(lines, header, file, path).missing_characters;
    };
}

}  // namespace velloran
