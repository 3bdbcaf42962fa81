#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace velloran::docx {

// The package's [Content_Types].xml: the content type of every part, by an override for
// the part or a default for its extension. A light handle on the parsed part.
class ContentTypes {
public:
    explicit ContentTypes(pugi::xml_node types) : types_(types) {}

    // Empty when neither an override nor a default covers the part.
    std::string_view of(std::string_view part) const;
    // Sets the override for `part`, replacing any there was.
    void set_override(std::string_view part, std::string_view content_type);

private:
    pugi::xml_node types_;  // the Types element
};

}  // namespace velloran::docx
