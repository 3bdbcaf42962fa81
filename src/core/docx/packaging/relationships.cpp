/*
 * Searches and extends the Relationship elements below one node, turning targets into part names
 * by way of the source part's name. Lookups go in document order and skip external entries. Adding
 * needs a real element, such as Package::edit_relationships gives, while lookups also work on a
 * null node.
 */
#include "docx/packaging/relationships.hpp"

#include <utility>

#include "docx/packaging/part_name.hpp"

namespace velloran::docx {
namespace {

bool is_internal(pugi::xml_node relationship) {
    // A missing attribute reads as an empty string in pugixml, so an entry without TargetMode
    // counts as internal.
    return std::string_view(relationship.attribute("TargetMode").value()) != "External";
}

}  // namespace

Relationships::Relationships(pugi::xml_node relationships, std::string source_part)
    : relationships_(relationships), source_part_(std::move(source_part)) {}

std::string Relationships::resolved_target(pugi::xml_node relationship) const {
    return part_name::resolve(source_part_, relationship.attribute("Target").value());
}

std::optional<std::string> Relationships::first_target_of_type(std::string_view type) const {
    for (const auto relationship : relationships_.children("Relationship")) {
        if (type == relationship.attribute("Type").value() && is_internal(relationship)) {
            return resolved_target(relationship);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Relationships::target_of(std::string_view id) const {
    for (const auto relationship : relationships_.children("Relationship")) {
        if (id == relationship.attribute("Id").value() && is_internal(relationship)) {
            return resolved_target(relationship);
        }
    }
    return std::nullopt;
}

std::string Relationships::add(std::string_view type, std::string_view part) {
    std::string id;
    // Takes the lowest free number: with rId1 and rId3 present the new id is rId2. Ids of another
    // form are left alone and cannot clash.
    for (int number = 1;; ++number) {
        id = "rId" + std::to_string(number);
        if (!relationships_.find_child_by_attribute("Relationship", "Id", id.c_str())) break;
    }
    auto relationship = relationships_.append_child("Relationship");
    relationship.append_attribute("Id").set_value(id.c_str());
    relationship.append_attribute("Type").set_value(type.data(), type.size());
    // Word writes targets relative to the source's folder; do the same where it can be done.
    const std::string_view folder = part_name::folder(source_part_);
    // From "word/document.xml", the part "word/header1.xml" is written "header1.xml", while
    // "custom/item.xml" lies outside the folder and becomes "/custom/item.xml". For the package
    // itself the folder is empty, so the full name is written without a slash. resolved_target
    // turns each form back into the part name.
    const std::string target = part.starts_with(folder) ? std::string(part.substr(folder.size()))
                                                        : part_name::absolute(part);
    relationship.append_attribute("Target").set_value(target.c_str());
    return id;
}

}  // namespace velloran::docx
