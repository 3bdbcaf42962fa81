#include "docx/wordprocessing/section.hpp"

#include <charconv>
#include <string_view>
#include <utility>

#include "docx/packaging/docx_error.hpp"
#include "docx/packaging/namespaces.hpp"
#include "docx/packaging/package.hpp"
#include "docx/packaging/part_name.hpp"

namespace velloran::docx {
namespace {

bool is_header_or_footer_reference(pugi::xml_node node) {
    const std::string_view name = node.name();
    return name == "w:headerReference" || name == "w:footerReference";
}

}  // namespace

Section::Section(Package& package, std::string document_part, pugi::xml_node properties)
    : package_(&package), document_part_(std::move(document_part)), properties_(properties) {}

long long Section::twips(const char* element, const char* attribute) const {
    const std::string what = std::string(element) + " " + attribute;
    const auto value = properties_.child(element).attribute(attribute);
    if (!value) {
        throw DocxError("document from \"" + package_->origin() +
                        "\": its first section does not state " + what);
    }
    const std::string_view text = value.value();
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DocxError("document from \"" + package_->origin() + "\": its first section's " +
                        what + " \"" + std::string(text) +
                        "\" is not a whole number of twentieths of a point");
    }
    return number;
}

long long Section::page_width() const { return twips("w:pgSz", "w:w"); }
long long Section::left_margin() const { return twips("w:pgMar", "w:left"); }
long long Section::right_margin() const { return twips("w:pgMar", "w:right"); }
long long Section::text_width() const { return page_width() - left_margin() - right_margin(); }

Header Section::default_header() {
    for (const auto reference : properties_.children("w:headerReference")) {
        const std::string_view type = reference.attribute("w:type").value();
        if (type.empty() || type == "default") return open_header(reference.attribute("r:id").value());
    }
    return make_default_header();
}

Header Section::open_header(std::string_view relationship_id) {
    const auto part = package_->read_relationships(document_part_).target_of(relationship_id);
    if (!part || !package_->has_part(*part)) {
        throw DocxError("document from \"" + package_->origin() +
                        "\": the default header of its first section (relationship \"" +
                        std::string(relationship_id) + "\") is missing from the package");
    }
    const auto header = package_->edit_xml(*part).child("w:hdr");
    if (!header) {
        throw DocxError("document from \"" + package_->origin() + "\": part \"" + *part +
                        "\", the default header of its first section, is no header");
    }
    return Header(header, *part, *package_);
}

Header Section::make_default_header() {
    auto root = properties_;
    while (root.parent().type() != pugi::node_document) root = root.parent();
    auto r_namespace = root.attribute("xmlns:r");
    if (!r_namespace) {
        root.append_attribute("xmlns:r").set_value(std::string(names::relationships_ns).c_str());
    } else if (names::relationships_ns != r_namespace.value()) {
        throw DocxError("document from \"" + package_->origin() +
                        "\": its main part binds the prefix r to another namespace, so no "
                        "header reference can be written");
    }

    std::string part;
    for (int number = 1; part.empty() || package_->has_part(part); ++number) {
        part = std::string(part_name::folder(document_part_)) + "header" + std::to_string(number) +
               ".xml";
    }
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                            "<w:hdr xmlns:w=\"" + std::string(names::wordprocessing_ns) +
                            "\" xmlns:r=\"" + std::string(names::relationships_ns) +
                            "\"><w:p/></w:hdr>";
    auto& header_xml = package_->add_xml_part(part, names::header_content_type, xml);
    const std::string id = package_->edit_relationships(document_part_).add(names::header_type, part);

    // Header and footer references come first among a section's properties.
    pugi::xml_node first_other;
    for (auto child : properties_.children()) {
        if (child.type() == pugi::node_element && !is_header_or_footer_reference(child)) {
            first_other = child;
            break;
        }
    }
    auto reference = first_other ? properties_.insert_child_before("w:headerReference", first_other)
                                 : properties_.append_child("w:headerReference");
    reference.append_attribute("w:type").set_value("default");
    reference.append_attribute("r:id").set_value(id.c_str());
    return Header(header_xml.child("w:hdr"), part, *package_);
}

}  // namespace velloran::docx
