#include "exhibit/exhibit_document.hpp"

#include "docx/page_number.hpp"
#include "docx/wordprocessing/document.hpp"
#include "docx/wordprocessing/paragraph.hpp"

namespace velloran::exhibit {

void write_exhibit_document(const ExhibitLines& lines, std::string_view software_name,
                            std::string_view software_version,
                            const std::filesystem::path& path) {
    docx::Document document = docx::Document::open_template();
    // The template's empty code paragraph is the model of every printed line's paragraph.
    const docx::Paragraph model = document.first_paragraph();
    docx::Paragraph previous = model;
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        docx::Paragraph paragraph = i == 0 ? model : document.insert_paragraph_after(previous);
        if (i > 0 && i % PageCut::lines_per_page == 0) paragraph.set_page_break_before();
        if (!lines.lines[i].text.empty()) paragraph.append_run(lines.lines[i].text);
        previous = paragraph;
    }
    docx::apply_header_with_page_number(document, software_name, software_version, true);
    document.save(path);
}

}  // namespace velloran::exhibit
