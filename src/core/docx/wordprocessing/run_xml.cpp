#include "docx/wordprocessing/run_xml.hpp"

#include "docx/wordprocessing/xml_text.hpp"

namespace velloran::docx {
namespace {

void append_escaped(std::string& out, std::string_view text) {
    std::size_t done = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '&' && c != '<' && c != '>') continue;
        out.append(text.data() + done, i - done);
        out.append(c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;");
        done = i + 1;
    }
    out.append(text.data() + done, text.size() - done);
}

void append_stretch(std::string& out, std::string_view stretch) {
    if (stretch.empty()) return;
    // Tabs and line ends never reach a stretch, so a blank is the only white space left.
    out.append(stretch.front() == ' ' || stretch.back() == ' ' ? "<w:t xml:space=\"preserve\">"
                                                                : "<w:t>");
    append_escaped(out, stretch);
    out.append("</w:t>");
}

}  // namespace

void append_run_xml(std::string& out, std::string_view text) {
    std::string scratch;
    const std::string_view safe = xml_safe_text(text, scratch);
    out.append("<w:r>");
    std::size_t stretch_start = 0;
    for (std::size_t i = 0; i < safe.size(); ++i) {
        const char c = safe[i];
        if (c != '\t' && c != '\n' && c != '\r') continue;
        append_stretch(out, safe.substr(stretch_start, i - stretch_start));
        out.append(c == '\t' ? "<w:tab/>" : "<w:br/>");
        stretch_start = i + 1;
    }
    append_stretch(out, safe.substr(stretch_start));
    out.append("</w:r>");
}

}  // namespace velloran::docx
