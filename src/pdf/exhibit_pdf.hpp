#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "layout/exhibit_lines.hpp"
#include "layout/pdf_writer.hpp"
#include "platform/atomic_file.hpp"

namespace velloran::pdf {

// What writing a PDF found that the user should hear of.
struct PdfOutcome {
    // Characters that no installed font has, in code point order: each is drawn as U+FFFD.
    std::vector<char32_t> missing_characters;
};

// Writes the exhibit's pages as a PDF with the same pages as the document: A4 pages with the
// template's margins, 50 printed lines a page 14 pt apart in 10 pt Liberation Mono (East
// Asian text in AR PL UMing CN, twice its size, two columns a character; any other character
// in the installed font fontconfig finds for it), each page headed by the software's name
// and version at the left and the page number at the right margin. Every font is embedded as
// a subset, and every line is text that a reader extracts as written. The title is the name
// and version, the creator velloran. The file replaces `path` whole or not at all.
PdfOutcome write_exhibit_pdf(const layout::ExhibitLines& lines, std::string_view software_name,
                             std::string_view software_version, const std::filesystem::path& path);

// Printed lines as pages in the same way, with the header as asked, into `file`, whose
// target is `path`, left for the caller to commit.
PdfOutcome write_pages_pdf(const layout::ExhibitLines& lines, const layout::PdfHeader& header,
                           AtomicFile& file, const std::filesystem::path& path);

// The header's left text, as the document's header has it.
std::string header_title(std::string_view software_name, std::string_view software_version);

}  // namespace velloran::pdf
