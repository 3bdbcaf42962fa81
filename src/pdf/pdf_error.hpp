#pragma once

#include <stdexcept>

namespace velloran::pdf {

// A PDF that cannot be written: a font missing from the system, a drawing or writing fault.
// The message names the file or font and what went wrong.
class PdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velloran::pdf
