#pragma once

#include <stdexcept>
#include <string>

namespace velloran::docx {

// Any failure of the document layer: a template that is missing or is no Word document,
// a document that lacks what an operation needs, text that cannot be written, a failed
// save. The message names the file and says what is wrong.
class DocxError : public std::runtime_error {
public:
    explicit DocxError(const std::string& message);
};

}  // namespace velloran::docx
