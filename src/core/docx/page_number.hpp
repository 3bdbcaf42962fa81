#pragma once

#include <string_view>

#include "docx/wordprocessing/document.hpp"
#include "docx/wordprocessing/paragraph.hpp"

namespace velloran::docx {

// Rewrites the first paragraph of the first section's default header (made when the section
// has none): its content goes, its properties stay, and it gets the software name and
// version at the left (joined by one blank, each only when non-empty), a right tab stop at
// the text width, left alignment and, when `enabled_page_number`, a tab and a PAGE field
// so that the number stands at the right margin. Throws DocxError when the first section
// lacks its page width or a side margin, or the default header holds no paragraph.
void apply_header_with_page_number(Document& doc, std::string_view software_name = {},
                                   std::string_view software_version = {},
                                   bool enabled_page_number = false);

// Appends one run holding a simple field: w:fldChar "begin", w:instrText `field_type`
// exactly, w:fldChar "end", and no result, which the reader computes as it lays out pages.
void add_page_field(Paragraph paragraph, std::string_view field_type = "PAGE");

}  // namespace velloran::docx
