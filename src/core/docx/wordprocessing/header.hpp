#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "docx/wordprocessing/paragraph.hpp"

namespace velloran::docx {

class Package;

// A header part's w:hdr element. A light handle.
class Header {
public:
    Header(pugi::xml_node header, std::string part, Package& package);

    // The paragraphs that are direct children of w:hdr, in document order.
    std::vector<Paragraph> paragraphs() const;
    // The first of them; throws DocxError when the header holds none.
    Paragraph first_paragraph() const;

    const std::string& part() const noexcept { return part_; }

private:
    pugi::xml_node header_;
    std::string part_;
    Package* package_;
};

}  // namespace velloran::docx
