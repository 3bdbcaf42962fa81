/*
 * Gives Paragraph handles for the w:p elements directly under a header's root.
 */
#include "docx/wordprocessing/header.hpp"

#include <utility>

#include "docx/packaging/docx_error.hpp"
#include "docx/packaging/package.hpp"

namespace velloran::docx {

// Stores the package's address, so the package must outlive this handle. It is used here only to
// name the document in an error.
Header::Header(pugi::xml_node header, std::string part, Package& package)
    : header_(header), part_(std::move(part)), package_(&package) {}

std::vector<Paragraph> Header::paragraphs() const {
    std::vector<Paragraph> found;
    for (const auto paragraph : header_.children("w:p")) found.emplace_back(paragraph);
    return found;
}

Paragraph Header::first_paragraph() const {
    const auto paragraph = header_.child("w:p");
    // pugixml returns a null node, which tests false, when no such child exists.
    if (!paragraph) {
        throw DocxError("document from \"" + package_->origin() + "\": its header \"" + part_ +
                        "\" holds no paragraph");
    }
    return Paragraph(paragraph);
}

}  // namespace velloran::docx
