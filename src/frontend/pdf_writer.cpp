#include "pdf_writer.hpp"

#include "exhibit_pdf.hpp"

namespace velloran {

exhibit::PdfWriter library_pdf_writer() {
    return [](const exhibit::ExhibitLines& lines, const exhibit::PdfHeader& header,
              docx::AtomicFile& file, const std::filesystem::path& path) {
        return pdf::write_pages_pdf(lines, header, file, path).missing_characters;
    };
}

}  // namespace velloran
