#pragma once

#include <filesystem>
#include <string_view>

#include "layout/exhibit_lines.hpp"

namespace velloran::exhibit {

// Writes the exhibit's pages as a document made from the template: each printed line a
// paragraph of its own in the template's code style, each page's first line starting a new
// page, so that no reader's rounding moves a line to another page; the header carries the
// software's name and version at the left and the page number at the right.
void write_exhibit_document(const layout::ExhibitLines& lines, std::string_view software_name,
                            std::string_view software_version,
                            const std::filesystem::path& path);

}  // namespace velloran::exhibit
