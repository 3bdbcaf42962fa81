/*
 * Hands the message unchanged to std::runtime_error, whose what() returns it.
 */
#include "docx/packaging/docx_error.hpp"

namespace velloran::docx {

DocxError::DocxError(const std::string& message) : std::runtime_error(message) {}

}  // namespace velloran::docx
