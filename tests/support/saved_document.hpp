#pragma once

#include "docx/wordprocessing/document.hpp"
#include "testing/docx_package.hpp"

namespace velloran::testing {

// `doc` saved to a temporary file and read back from it.
DocxPackage saved(const docx::Document& doc);

}  // namespace velloran::testing
