/*
 * Edits one w:p element: its runs, line breaks and properties. When the handle belongs to the code
 * paragraph, appended text goes to the CodeParagraph instead of the tree, so the methods that
 * touch runs deal with that store first.
 */
#include "docx/wordprocessing/paragraph.hpp"

#include <string>

#include "docx/wordprocessing/code_paragraph.hpp"
#include "docx/wordprocessing/run_xml.hpp"
#include "docx/wordprocessing/schema_order.hpp"
#include "docx/wordprocessing/xml_text.hpp"

namespace velloran::docx {

Paragraph::Paragraph(CodeParagraph& code) : paragraph_(code.node()), code_(&code) {}

void Paragraph::append_run(std::string_view text) {
    if (code_ != nullptr) {
        code_->append_run(text);
        return;
    }
    std::string scratch;
    std::string xml;
    // Text is checked and turned into XML before the tree is touched, so a rejected text changes
    // nothing.
    append_run_xml(xml, xml_safe_text(text, scratch));
    append_runs_to_tree(paragraph_, xml);
}

Run Paragraph::append_run() {
    if (code_ != nullptr) code_->move_runs_into_tree();
    return Run(paragraph_.append_child("w:r"));
}

void Paragraph::drop_final_line_break() {
    if (code_ != nullptr && code_->holds_runs()) {
        code_->drop_final_line_break();
        return;
    }
    // An empty paragraph yields null nodes with empty names, so nothing matches. A w:br with a
    // w:type, such as a page break, is kept.
    auto last_run = paragraph_.last_child();
    const auto last_child = last_run.last_child();
    if (std::string_view(last_run.name()) == "w:r" && std::string_view(last_child.name()) == "w:br" &&
        !last_child.attribute("w:type")) {
        last_run.remove_child(last_child);
    }
}

void Paragraph::clear_content() {
    if (code_ != nullptr) code_->discard_runs();
    for (auto child = paragraph_.first_child(); child;) {
        // The sibling is fetched first because removing a child destroys its node.
        const auto next = child.next_sibling();
        if (std::string_view(child.name()) != "w:pPr") paragraph_.remove_child(child);
        child = next;
    }
}

void Paragraph::set_page_break_before() {
    schema::ordered_child(properties(), "w:pageBreakBefore", schema::paragraph_properties_order);
}

Paragraph Paragraph::add_paragraph_after() const {
    auto added = paragraph_.parent().insert_child_after("w:p", paragraph_);
    if (const auto own = paragraph_.child("w:pPr")) added.append_copy(own);
    return Paragraph(added);
}

pugi::xml_node Paragraph::properties() {
    if (auto existing = paragraph_.child("w:pPr")) return existing;
    return paragraph_.prepend_child("w:pPr");
}

void Paragraph::add_tab_stop(std::string_view alignment, long long position) {
    auto tabs = schema::ordered_child(properties(), "w:tabs", schema::paragraph_properties_order);
    pugi::xml_node before;
    // Finds the first stop beyond `position`. With stops at 4680 and 9360, a new one at 5000 goes
    // before 9360, while one at 9360 finds none greater and is appended.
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
    // Clearing first leaves exactly one w:val, whether the element is new or was already there.
    jc.remove_attributes();
    jc.append_attribute("w:val").set_value(std::string(value).c_str());
}

}  // namespace velloran::docx
