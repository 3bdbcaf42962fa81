/*
 * Turns one piece of text into a single w:r element, cutting it at tabs and line breaks, which
 * become elements of their own.
 */
#include "tree_runs.hpp"

#include <string>

#include "docx/wordprocessing/xml_text.hpp"

namespace velloran::bench {
namespace {

void append_stretch(pugi::xml_node run, std::string_view stretch) {
    // Neighbouring separators, or one at either end, leave an empty stretch, which gets no w:t.
    if (stretch.empty()) return;
    auto text = run.append_child("w:t");
    // Without this attribute, a reader of the document may trim spaces at the ends of the text.
    if (stretch.front() == ' ' || stretch.back() == ' ') {
        text.append_attribute("xml:space").set_value("preserve");
    }
    text.text().set(stretch.data(), stretch.size());
}

}  // namespace

void append_run_nodes(pugi::xml_node paragraph, std::string_view text) {
    std::string scratch;
    const std::string_view safe = docx::xml_safe_text(text, scratch);
    auto run = paragraph.append_child("w:r");
    std::size_t stretch_start = 0;
    // "a\tb" becomes w:t "a", w:tab, w:t "b"; the call after the loop adds the last stretch.
    for (std::size_t i = 0; i < safe.size(); ++i) {
        const char c = safe[i];
        if (c != '\t' && c != '\n' && c != '\r') continue;
        append_stretch(run, safe.substr(stretch_start, i - stretch_start));
        run.append_child(c == '\t' ? "w:tab" : "w:br");
        stretch_start = i + 1;
    }
    append_stretch(run, safe.substr(stretch_start));
}

}  // namespace velloran::bench
