// The document: arbitrary bytes, cut into lines at line feeds, give the valid UTF-8 lines
// to append to the template's code paragraph. The saved package, read back with libzip and
// pugixml, must hold the template's parts, each XML part must parse and hold only
// characters XML allows, and the code paragraph must read back the template's text and then
// the lines less the characters XML forbids (each line end a line break). A failed save or
// a temporary file left beside the document is a fault too.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "docx/wordprocessing/document.hpp"
#include "scratch_folder.hpp"
#include "testing/read_back.hpp"
#include "testing/xml_characters.hpp"
#include "text/utf8.hpp"

namespace {

namespace read_back = velloran::testing;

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
    std::string text = read_back::without_forbidden_xml_characters(line);
    for (char& c : text) {
        if (c == '\r') c = '\n';
    }
    return text;
}

// The names of a package's parts, sorted: the save may write them in another order.
std::vector<std::string> part_names(const read_back::DocxPackage& package) {
    auto names = package.part_names();
    std::sort(names.begin(), names.end());
    return names;
}

struct Template {
    std::vector<std::string> part_names;
    std::string code_text;
};

const Template& template_package() {
    static const Template loaded = [] {
        const auto package = read_back::DocxPackage::read(read_back::template_path());
        const auto text = read_back::code_paragraph_text(package);
        check(text.has_value());
        return Template{.part_names = part_names(package), .code_text = *text};
    }();
    return loaded;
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
    // An exception from the reading (no zip archive, an unreadable entry) ends the run as a
    // fault, as a failed check does.
    const auto saved = read_back::DocxPackage::read(path);
    check(part_names(saved) == original.part_names);
    check(read_back::every_xml_part_parses(saved));
    check(read_back::code_paragraph_text(saved) == expected);
    return 0;
}
