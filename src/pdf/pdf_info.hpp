#pragma once

#include <string>

namespace velloran::pdf {

// The document information a PDF carries.
struct PdfInfo {
    std::string title;
    std::string creator = "velloran";
    // ISO 8601, YYYY-MM-DDThh:mm:ssZ.
    std::string creation_date;
};

// Now, or the time SOURCE_DATE_EPOCH gives (seconds since 1970 in UTC) when it is set, so
// that the same pages give the same file byte for byte.
std::string pdf_creation_date();

}  // namespace velloran::pdf
