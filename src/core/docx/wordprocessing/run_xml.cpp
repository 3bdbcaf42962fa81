#include "docx/wordprocessing/run_xml.hpp"

#include "docx/packaging/docx_error.hpp"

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
    out.append("<w:r>");
    std::size_t stretch_start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\t' && c != '\n' && c != '\r') continue;
        append_stretch(out, text.substr(stretch_start, i - stretch_start));
        out.append(c == '\t' ? "<w:tab/>" : "<w:br/>");
        stretch_start = i + 1;
    }
    append_stretch(out, text.substr(stretch_start));
    out.append("</w:r>");
}

void append_runs_to_tree(pugi::xml_node paragraph, std::string_view runs_xml) {
    // A w:t that holds only blanks keeps them.
    const auto parsed = paragraph.append_buffer(runs_xml.data(), runs_xml.size(),
                                                pugi::parse_default | pugi::parse_ws_pcdata_single,
                                                pugi::encoding_utf8);
    if (!parsed) {
        throw DocxError(std::string("internal error: written runs do not parse: ") +
                        parsed.description());
    }
}

}  // namespace velloran::docx
