// The document: arbitrary bytes, cut into lines at line feeds, give the valid UTF-8 lines
// to append to the template's code paragraph. The saved package, read back with libzip and
// pugixml, must hold the template's parts, each XML part must parse and hold only
// characters XML allows, and the code paragraph must read back the template's text and then
// the lines less the characters XML forbids (each line end a line break). A failed save or
// a temporary file left beside the document is a fault too.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/data_folder.hpp"
#include "docx/wordprocessing/document.hpp"
#include "text/utf8.hpp"
#include "saved_package.hpp"
#include "scratch_folder.hpp"
#include "xml_characters.hpp"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::string_view> valid_lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
        const std::string_view line = bytes.substr(0, length);
        if (!velloran::utf8::find_malformation(line)) lines.push_back(line);
        bytes.remove_prefix(length);
    }
    return lines;
}

// What the code paragraph shows for `line`: a carriage return breaks the line as a line
// feed does.
std::string as_read_back(std::string_view line) {
    std::string text = velloran::fuzz::without_forbidden_xml_characters(line);
    for (char& c : text) {
        if (c == '\r') c = '\n';
    }
    return text;
}

struct Template {
    std::map<std::string, std::string> parts;
    std::string code_text;
};

const Template& template_package() {
    static const Template loaded = [] {
        Template t;
        auto parts = velloran::fuzz::read_zip_parts(velloran::data_folder() / "template.docx");
        check(parts.has_value());
        t.parts = std::move(*parts);
        const auto text = velloran::fuzz::code_paragraph_text(t.parts);
        check(text.has_value());
        t.code_text = *text;
        return t;
    }();
    return loaded;
}

bool same_part_names(const std::map<std::string, std::string>& a,
                     const std::map<std::string, std::string>& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Template& original = template_package();
    const auto& folder = velloran::fuzz::scratch_folder();
    const auto path = folder / "code.docx";

    auto document = velloran::docx::Document::open_template();
    auto paragraph = document.first_paragraph();
    std::string expected = original.code_text;
    for (const std::string_view line : valid_lines(bytes)) {
        paragraph.append_run(line);
        expected += as_read_back(line);
    }
    document.save(path);

    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    check(entries == 1);
    const auto parts = velloran::fuzz::read_zip_parts(path);
    check(parts.has_value());
    check(same_part_names(*parts, original.parts));
    check(velloran::fuzz::every_xml_part_parses(*parts));
    check(velloran::fuzz::code_paragraph_text(*parts) == expected);
    return 0;
}
