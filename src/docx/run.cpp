/*
 * Turns plain text into children of a w:r element. append_text filters the text, cuts it at tabs
 * and line ends, and passes each piece to append_stretch, which writes it as a w:t.
 */
#include "docx/run.hpp"

#include <string>

#include "docx/xml_text.hpp"

namespace velloran::docx {

void Run::append_text(std::string_view text) {
    std::string scratch;
    const std::string_view safe = xml_safe_text(text, scratch);
    std::size_t stretch_start = 0;
    for (std::size_t i = 0; i < safe.size(); ++i) {
        const char c = safe[i];
        if (c != '\t' && c != '\n' && c != '\r') continue;
        // "a\tb" gives a w:t, a w:tab and a w:t. "\r\n" gives two w:br, the empty stretch between
        // them being skipped by append_stretch.
        append_stretch(safe.substr(stretch_start, i - stretch_start));
        run_.append_child(c == '\t' ? "w:tab" : "w:br");
        stretch_start = i + 1;
    }
    append_stretch(safe.substr(stretch_start));
}

void Run::append_stretch(std::string_view stretch) {
    if (stretch.empty()) return;
    auto text = run_.append_child("w:t");
    // Tabs and line ends never reach a stretch, so a blank is the only white space left.
    if (stretch.front() == ' ' || stretch.back() == ' ') {
        text.append_attribute("xml:space").set_value("preserve");
    }
    text.text().set(stretch.data(), stretch.size());
}

Element Run::append_element(std::string_view name) {
    return Element(run_.append_child(std::string(name).c_str()));
}

}  // namespace velloran::docx
