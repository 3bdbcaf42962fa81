/*
 * Gives access to the w:p children of a header element, all of them or the first alone. The
 * paragraphs returned are handles into the same XML tree, so an edit through one changes the
 * header itself.
 */
#include "docx/header.hpp"

#include <utility>

#include "docx/docx_error.hpp"

namespace velloran::docx {

Header::Header(pugi::xml_node header, std::string part, std::string origin)
    : header_(header), part_(std::move(part)), origin_(std::move(origin)) {}

std::vector<Paragraph> Header::paragraphs() const {
    std::vector<Paragraph> found;
    for (const auto paragraph : header_.children("w:p")) found.emplace_back(paragraph);
    return found;
}

Paragraph Header::first_paragraph() const {
    const auto paragraph = header_.child("w:p");
    if (!paragraph) {
        throw DocxError("document from \"" + origin_ + "\": its header \"" + part_ +
                        "\" holds no paragraph");
    }
    return Paragraph(paragraph);
}

}  // namespace velloran::docx
