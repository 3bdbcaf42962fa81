#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "docx/packaging/atomic_file.hpp"
#include "exhibit/page_cut.hpp"

namespace velloran::exhibit {

// Draws the exhibit's pages as a PDF into `file` (whose target is `path`), leaving the commit
// to the caller, and returns the characters that no font has. The drawing library is the
// front ends' (src/pdf); the core holds only this hook, so that it stays free of it.
using PdfWriter = std::function<std::vector<char32_t>(
    const ExhibitLines& lines, std::string_view software_name, std::string_view software_version,
    docx::AtomicFile& file, const std::filesystem::path& path)>;

// Whether a file name asks for a PDF: it ends in ".pdf", in any case.
bool is_pdf_name(std::string_view name) noexcept;

}  // namespace velloran::exhibit
