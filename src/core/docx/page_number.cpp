/*
 * Fills a document's default header with a software label on the left and, if asked, a page number
 * at the right margin. The text goes in as ordinary runs, while the number is a field that
 * add_page_field() builds from three elements in one run.
 */
#include "docx/page_number.hpp"

#include <string>

namespace velloran::docx {

void apply_header_with_page_number(Document& doc, std::string_view software_name,
                                   std::string_view software_version, bool enabled_page_number) {
    Section section = doc.first_section();
    // Read before anything changes, so that a section without the measures fails untouched.
    const long long text_width = section.text_width();
    Paragraph paragraph = section.default_header().first_paragraph();
    paragraph.clear_content();

    std::string left_text(software_name);
    if (!software_version.empty()) {
        // The blank goes in only between two non-empty parts: "App" and "1.2" give "App 1.2", and
        // an empty name gives "1.2".
        if (!left_text.empty()) left_text += ' ';
        left_text += software_version;
    }
    if (!left_text.empty()) paragraph.append_run(left_text);

    // The stop is set even without a page number.
    paragraph.add_tab_stop("right", text_width);
    if (enabled_page_number) {
        paragraph.append_run("\t");
        add_page_field(paragraph, "PAGE");
    }
    paragraph.set_alignment("left");
}

void add_page_field(Paragraph paragraph, std::string_view field_type) {
    Run run = paragraph.append_run();
    // The order matters: the instruction has to stand between the begin and end marks to be read
    // as a field.
    run.append_element("w:fldChar").set_attribute("w:fldCharType", "begin");
    run.append_element("w:instrText").set_text(field_type);
    run.append_element("w:fldChar").set_attribute("w:fldCharType", "end");
}

}  // namespace velloran::docx
