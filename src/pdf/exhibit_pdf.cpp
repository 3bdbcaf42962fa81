#include "exhibit_pdf.hpp"

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "line_glyphs.hpp"
#include "page_geometry.hpp"
#include "pdf_document.hpp"

namespace velloran::pdf {
namespace {

using Geometry = PageGeometry;

// Draws the pages one at a time, reusing one line's glyph buffers throughout.
class PageDrawing {
public:
    PageDrawing(PdfDocument& document, std::string title, const exhibit::PdfHeader& header)
        : document_(document), title_(std::move(title)), header_(header) {}

    void draw_page(std::span<const exhibit::PrintedLine> lines, std::size_t number) {
        if (header_.shown) draw(title_, Geometry::left_margin, Geometry::header_baseline());
        if (header_.shown && header_.page_numbers) {
            const std::string page_number = std::to_string(number);
            const double number_x = Geometry::text_right() -
                                    LineGlyphs::columns(page_number) * Geometry::column_advance;
            draw(page_number, number_x, Geometry::header_baseline());
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            draw(lines[i].text, Geometry::left_margin, Geometry::body_baseline(static_cast<int>(i)));
        }
        document_.end_page();
    }

    std::vector<char32_t> missing() const { return {missing_.begin(), missing_.end()}; }

private:
    void draw(std::string_view text, double x, double baseline) {
        line_.place(text, x, baseline, missing_);
        document_.draw(line_, fonts_);
    }

    PdfDocument& document_;
    std::string title_;
    exhibit::PdfHeader header_;
    PageFonts fonts_;
    LineGlyphs line_{fonts_};
    std::set<char32_t> missing_;
};

}  // namespace

std::string header_title(std::string_view software_name, std::string_view software_version) {
    std::string title(software_name);
    if (!software_version.empty()) {
        if (!title.empty()) title += ' ';
        title += software_version;
    }
    return title;
}

PdfOutcome write_exhibit_pdf(const exhibit::ExhibitLines& lines, std::string_view software_name,
                             std::string_view software_version, const std::filesystem::path& path) {
    docx::AtomicFile file(path);
    PdfOutcome outcome = write_pages_pdf(
        lines, {.software_name = software_name, .software_version = software_version}, file, path);
    file.commit();
    return outcome;
}

PdfOutcome write_pages_pdf(const exhibit::ExhibitLines& lines, const exhibit::PdfHeader& header,
                           docx::AtomicFile& file, const std::filesystem::path& path) {
    const std::string title = header_title(header.software_name, header.software_version);
    PdfDocument document(file, path, {.title = title, .creation_date = pdf_creation_date()});
    PageDrawing drawing(document, title, header);
    const std::span<const exhibit::PrintedLine> all(lines.lines);
    constexpr std::size_t per_page = exhibit::PageCut::lines_per_page;
    for (std::size_t first = 0; first < all.size(); first += per_page) {
        drawing.draw_page(all.subspan(first, std::min(per_page, all.size() - first)),
                          first / per_page + 1);
    }
    document.finish();
    return {.missing_characters = drawing.missing()};
}

}  // namespace velloran::pdf
