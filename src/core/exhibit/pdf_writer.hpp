#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "exhibit/page_cut.hpp"

namespace velloran::exhibit {

// Draws the exhibit's pages as a PDF at a path and returns the characters that no font
// has. The drawing library is the front ends' (src/pdf); the core holds only this hook, so
// that it stays free of it.
using PdfWriter = std::function<std::vector<char32_t>(
    const ExhibitLines& lines, std::string_view software_name, std::string_view software_version,
    const std::filesystem::path& path)>;

// Whether a file name asks for a PDF: it ends in ".pdf", in any case.
bool is_pdf_name(std::string_view name) noexcept;

}  // namespace velloran::exhibit
