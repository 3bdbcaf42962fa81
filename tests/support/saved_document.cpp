/*
 * Round-trips a document through disk; `dir` deletes the file after the package is read.
 */
#include "support/saved_document.hpp"

#include "support/temp_dir.hpp"

namespace velloran::testing {

DocxPackage saved(const docx::Document& doc) {
    const TempDir dir;
    doc.save(dir.at("code.docx"));
    return DocxPackage::read(dir.at("code.docx"));
}

}  // namespace velloran::testing
