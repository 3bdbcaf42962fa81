/*
 * Edits a w:p element in place through pugixml handles. Runs go to the end of the paragraph, while
 * tab stops and alignment go into w:pPr, which properties() makes on demand as the first child.
 */
#include "docx/paragraph.hpp"

#include <string>

#include "docx/schema_order.hpp"

namespace velloran::docx {

Run Paragraph::append_run(std::string_view text) {
    Run run = append_run();
    try {
        run.append_text(text);
    } catch (...) {
        // The run is already in the tree when append_text throws, so it is taken out before the
        // error goes on.
        paragraph_.remove_child(run.node());
        throw;
    }
    return run;
}

Run Paragraph::append_run() { return Run(paragraph_.append_child("w:r")); }

void Paragraph::clear_content() {
    for (auto child = paragraph_.first_child(); child;) {
        // Fetched before the removal, which destroys the child and with it the link to its
        // sibling.
        const auto next = child.next_sibling();
        if (std::string_view(child.name()) != "w:pPr") paragraph_.remove_child(child);
        child = next;
    }
}

pugi::xml_node Paragraph::properties() {
    if (auto existing = paragraph_.child("w:pPr")) return existing;
    return paragraph_.prepend_child("w:pPr");
}

void Paragraph::add_tab_stop(std::string_view alignment, long long position) {
    auto tabs = schema::ordered_child(properties(), "w:tabs", schema::paragraph_properties_order);
    pugi::xml_node before;
    // With stops at 720 and 1440, a new 720 goes before 1440, the first larger one, and so after
    // its equal.
    for (auto stop : tabs.children("w:tab")) {
        if (stop.attribute("w:pos").as_llong() > position) {
            before = stop;
            break;
        }
    }
    auto stop = before ? tabs.insert_child_before("w:tab", before) : tabs.append_child("w:tab");
    stop.append_attribute("w:val").set_value(std::string(alignment).c_str());
    stop.append_attribute("w:pos").set_value(position);
}

void Paragraph::set_alignment(std::string_view value) {
    auto jc = schema::ordered_child(properties(), "w:jc", schema::paragraph_properties_order);
    jc.remove_attributes();
    jc.append_attribute("w:val").set_value(std::string(value).c_str());
}

}  // namespace velloran::docx
