#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/exhibit_lines.hpp"
#include "platform/atomic_file.hpp"

namespace velloran::layout {

// The header line of a PDF's pages: "name version" at the left, the page number at the
// right margin. The exhibit's pages always have both.
struct PdfHeader {
    bool shown = true;
    std::string_view software_name;
    std::string_view software_version;
    bool page_numbers = true;
};

// Draws printed lines as a PDF's pages, 50 a page, into `file` (whose target is `path`),
// leaving the commit to the caller, and returns the characters that no font has. The drawing
// library is the front ends' (src/pdf); the core holds only this hook, so that it stays free
// of it.
using PdfWriter = std::function<std::vector<char32_t>(
    const ExhibitLines& lines, const PdfHeader& header, AtomicFile& file,
    const std::filesystem::path& path)>;

// The characters that no font has in the PDF at `path`, which it shows as boxed question
// marks, in the order the writer gave them.
struct MissingCharacters {
    std::string path;
    std::vector<char32_t> characters;
};

// The characters a warning of missing characters names before it gives the count of the
// rest: enough to show what kind of text lacks a font.
inline constexpr std::size_t missing_characters_named = 8;

// "U+23CF ⏏", as Unicode names characters, with the character itself where a console shows
// it harmlessly: never a control, a format character (one that reverses the text, say) or a
// separator.
std::string character_name(char32_t character);

// Adds one warning to `warnings` for the characters of `missing`, which the PDF at `path`
// shows as boxed question marks: how many there are and the first few of them. Nothing when
// `missing` is empty.
void add_missing_character_warnings(const std::vector<char32_t>& missing, const std::string& path,
                                    std::vector<std::string>& warnings);

// Whether a file name asks for a PDF: it ends in ".pdf", in any case.
bool is_pdf_name(std::string_view name) noexcept;

}  // namespace velloran::layout
