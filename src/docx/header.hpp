#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "docx/paragraph.hpp"

namespace velloran::docx {

// A header part's w:hdr element. A light handle.
class Header {
public:
    // `part` and `origin` only name the header in messages.
    Header(pugi::xml_node header, std::string part, std::string origin);

    // The paragraphs that are direct children of w:hdr, in document order.
    std::vector<Paragraph> paragraphs() const;
    // The first of them; throws DocxError when the header holds none.
    Paragraph first_paragraph() const;

    const std::string& part() const noexcept { return part_; }

private:
    pugi::xml_node header_;
    std::string part_;
    std::string origin_;
};

}  // namespace velloran::docx
