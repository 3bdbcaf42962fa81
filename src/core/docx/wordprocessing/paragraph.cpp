#include "docx/wordprocessing/paragraph.hpp"

#include <string>

#include "docx/packaging/package.hpp"
#include "docx/wordprocessing/run_xml.hpp"
#include "docx/wordprocessing/schema_order.hpp"

namespace velloran::docx {

void Paragraph::append_run(std::string_view text) {
    append_run_xml(package_->deferred_xml().block_for(paragraph_), text);
}

void Paragraph::drop_final_line_break() {
    // Runs held as text are not parsed for this: a million of them would double the save.
    constexpr std::string_view break_then_run_end = "<w:br/></w:r>";
    if (std::string* text = package_->deferred_xml().last_text(paragraph_)) {
        if (text->ends_with(break_then_run_end)) {
            text->erase(text->size() - break_then_run_end.size(), std::string_view("<w:br/>").size());
        }
        return;
    }
    auto last_run = paragraph_.last_child();
    const auto last_child = last_run.last_child();
    if (std::string_view(last_run.name()) == "w:r" && std::string_view(last_child.name()) == "w:br" &&
        !last_child.attribute("w:type")) {
        last_run.remove_child(last_child);
    }
}

Run Paragraph::append_run() { return Run(node().append_child("w:r")); }

pugi::xml_node Paragraph::node() const {
    package_->deferred_xml().settle(paragraph_);
    return paragraph_;
}

void Paragraph::clear_content() {
    package_->deferred_xml().discard(paragraph_);
    for (auto child = paragraph_.first_child(); child;) {
        const auto next = child.next_sibling();
        if (std::string_view(child.name()) != "w:pPr") paragraph_.remove_child(child);
        child = next;
    }
}

pugi::xml_node Paragraph::properties() {
    auto paragraph = node();
    if (auto existing = paragraph.child("w:pPr")) return existing;
    return paragraph.prepend_child("w:pPr");
}

void Paragraph::add_tab_stop(std::string_view alignment, long long position) {
    auto tabs = schema::ordered_child(properties(), "w:tabs", schema::paragraph_properties_order);
    pugi::xml_node before;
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
