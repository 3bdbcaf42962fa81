#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace velloran::docx {

// The relationships that one part (or the package itself) holds, as its .rels part lists
// them. A light handle on the parsed part; targets come back as resolved part names.
class Relationships {
public:
    Relationships(pugi::xml_node relationships, std::string source_part);

    // The part the first internal relationship of `type` points to.
    std::optional<std::string> first_target_of_type(std::string_view type) const;
    // The part the internal relationship `id` points to.
    std::optional<std::string> target_of(std::string_view id) const;
    // Adds an internal relationship to `part`; returns its new, unused id.
    std::string add(std::string_view type, std::string_view part);

private:
    std::string resolved_target(pugi::xml_node relationship) const;

    pugi::xml_node relationships_;  // the Relationships element
    std::string source_part_;
};

}  // namespace velloran::docx
