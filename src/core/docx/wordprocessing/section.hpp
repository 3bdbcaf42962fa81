#pragma once

#include <pugixml.hpp>

#include <string>

#include "docx/wordprocessing/header.hpp"

namespace velloran::docx {

class Package;

// A section of a document: its w:sectPr element, with the package it lives in so that it
// can reach and make headers. A light handle.
class Section {
public:
    Section(Package& package, std::string document_part, pugi::xml_node properties);

    // Page width and margins in twentieths of a point, from w:pgSz and w:pgMar; each throws
    // DocxError when the section does not state it.
    long long page_width() const;
    long long left_margin() const;
    long long right_margin() const;
    // The page width less the left and right margins.
    long long text_width() const;

    // The section's default header. A section without one is given one: a new header part
    // holding one empty paragraph, its relationship, its content-type override and a
    // w:headerReference ahead of the section's other properties.
    Header default_header();

    pugi::xml_node node() const noexcept { return properties_; }

private:
    long long twips(const char* element, const char* attribute) const;
    Header open_header(std::string_view relationship_id);
    Header make_default_header();

    Package* package_;
    std::string document_part_;
    pugi::xml_node properties_;
};

}  // namespace velloran::docx
