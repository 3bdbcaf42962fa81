#pragma once

#include "exhibit/pdf_writer.hpp"

namespace velloran {

// The PDF writer both front ends hand to their runs: the PDF library's pages.
exhibit::PdfWriter library_pdf_writer();

}  // namespace velloran
