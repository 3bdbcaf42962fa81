#pragma once

#include "layout/pdf_writer.hpp"

namespace velloran {

// The PDF writer both front ends hand to their runs: the PDF library's pages.
layout::PdfWriter library_pdf_writer();

}  // namespace velloran
