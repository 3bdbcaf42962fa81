#include "exhibit/exhibit_document.hpp"

#include <vector>

#include "docx/page_number.hpp"
#include "docx/wordprocessing/document.hpp"
#include "docx/wordprocessing/paragraph.hpp"
#include "layout/page_format.hpp"

namespace velloran::exhibit {

void write_exhibit_document(const layout::ExhibitLines& lines, std::string_view software_name,
                            std::string_view software_version,
                            const std::filesystem::path& path) {
    docx::Document document = docx::Document::open_template();
    // The template's empty code paragraph is the model of every printed line's paragraph:
    // each new one copies the properties of the one before, so the page breaks come last.
    std::vector<docx::Paragraph> paragraphs{document.first_paragraph()};
    paragraphs.reserve(lines.lines.size());
    for (std::size_t i = 1; i < lines.lines.size(); ++i) {
        paragraphs.push_back(paragraphs.back().add_paragraph_after());
    }
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        if (!lines.lines[i].text.empty()) paragraphs[i].append_run(lines.lines[i].text);
        if (i > 0 && i % layout::lines_per_page == 0) paragraphs[i].set_page_break_before();
    }
    docx::apply_header_with_page_number(document, software_name, software_version, true);
    document.save(path);
}

}  // namespace velloran::exhibit
