/*
 * Looks up and sets content types directly in the parsed XML tree, with no index or cache beside
 * it. A lookup scans the overrides, then the defaults, and returns a view into the tree, which
 * holds only while that attribute is unchanged.
 */
#include "docx/packaging/content_types.hpp"

#include "docx/packaging/part_name.hpp"

namespace velloran::docx {

std::string_view ContentTypes::of(std::string_view part) const {
    const std::string absolute = part_name::absolute(part);
    for (const auto entry : types_.children("Override")) {
        if (part_name::same(entry.attribute("PartName").value(), absolute)) {
            return entry.attribute("ContentType").value();
        }
    }
    // A dot counts only in the last segment: "a.b/item" has no extension, while "_rels/.rels" has
    // "rels".
    const auto dot = part.rfind('.');
    if (dot == std::string_view::npos || part.find('/', dot) != std::string_view::npos) return {};
    const std::string_view extension = part.substr(dot + 1);
    for (const auto entry : types_.children("Default")) {
        if (part_name::same(entry.attribute("Extension").value(), extension)) {
            return entry.attribute("ContentType").value();
        }
    }
    return {};
}

void ContentTypes::set_override(std::string_view part, std::string_view content_type) {
    const std::string absolute = part_name::absolute(part);
    pugi::xml_node entry;
    for (const auto candidate : types_.children("Override")) {
        if (part_name::same(candidate.attribute("PartName").value(), absolute)) entry = candidate;
    }
    if (!entry) {
        entry = types_.append_child("Override");
        entry.append_attribute("PartName").set_value(absolute.c_str());
        // The attribute is made empty here so that the assignment below serves new and existing
        // entries alike.
        entry.append_attribute("ContentType");
    }
    entry.attribute("ContentType").set_value(content_type.data(), content_type.size());
}

}  // namespace velloran::docx
