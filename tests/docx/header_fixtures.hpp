#pragma once

#include <string>
#include <vector>

#include "testing/docx_package.hpp"

// Documents with headers of known content, for the header step's tests.
namespace velloran::testing {

// A header part's XML up to its first paragraph.
extern const char* const header_start;

// The template with its default header holding `paragraphs`.
DocxPackage template_with_header(const std::string& paragraphs);

// `package` with its page set to a text width of 10000: 12000 wide, margins 1200 and 800.
DocxPackage with_known_page(DocxPackage package);

// The pieces the header step writes for the known page.
extern const std::string right_stop;
extern const std::string tab_run;
extern const std::string page_field;

}  // namespace velloran::testing
