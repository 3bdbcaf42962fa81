#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "docx/packaging/content_types.hpp"
#include "docx/packaging/relationships.hpp"

namespace velloran::docx {

// An Open Packaging Conventions package held in memory: its parts in the order of the zip
// they came from. A part stays the bytes it was read as until it is opened for editing;
// only edited parts are written anew, so every other part leaves as it came in.
class Package {
public:
    // Reads every part of the zip `bytes`; throws DocxError naming `origin` when they are
    // not a zip archive or lack [Content_Types].xml.
    static Package read(std::string bytes, std::string origin);

    Package(Package&&) noexcept;
    Package& operator=(Package&&) noexcept;
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    ~Package();

    // What the package was read from, for messages.
    const std::string& origin() const noexcept { return origin_; }

    bool has_part(std::string_view name) const;
    // The parsed part, for reading only: the part is still written as it was read. Throws
    // DocxError when the part is missing or is not well-formed XML.
    const pugi::xml_document& read_xml(std::string_view name);
    // The parsed part, for editing: from now on it is written from this tree.
    pugi::xml_document& edit_xml(std::string_view name);
    // Adds a part made of `xml` (which must be well-formed) with its content-type override.
    pugi::xml_document& add_xml_part(std::string name, std::string_view content_type,
                                     std::string_view xml);

    const ContentTypes read_content_types();
    ContentTypes edit_content_types();
    // The relationships of `source_part` ("" for the package's own); none when the part has
    // no .rels part.
    const Relationships read_relationships(std::string_view source_part);
    // As above, for adding to; the .rels part is made when it is missing.
    Relationships edit_relationships(std::string_view source_part);

    // The text of the part `name` as write() puts it into the archive: the bytes read, or
    // the edited tree serialised. Throws DocxError when the part is missing.
    std::string part_text(std::string_view name) const;

    // The whole package as the bytes of a zip archive.
    std::string write() const;
    // As write(), with the part `name` written as the consecutive `fragments` in place of its
    // own content: the way to write text that was never parsed into the part's tree.
    std::string write(std::string_view name, const std::vector<std::string_view>& fragments) const;

private:
    struct Part;
    Package(std::vector<Part> parts, std::string origin);
    Part* find(std::string_view name);
    const Part* find(std::string_view name) const;
    Part& parsed(std::string_view name);
    std::string write_parts(const Part* replaced, const std::vector<std::string_view>& fragments) const;

    std::vector<Part> parts_;
    std::string origin_;
};

}  // namespace velloran::docx
