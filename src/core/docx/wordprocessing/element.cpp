/*
 * Sets attributes and text on one XML element, cleaning each value first; both setters return the
 * element so that calls can be chained.
 */
#include "docx/wordprocessing/element.hpp"

#include <string>

#include "docx/wordprocessing/xml_text.hpp"

namespace velloran::docx {

Element& Element::set_attribute(std::string_view qualified_name, std::string_view value) {
    std::string scratch;
    const std::string_view safe = xml_safe_text(value, scratch);
    // pugixml wants a null-terminated name, which a string_view does not promise.
    const std::string name(qualified_name);
    auto attribute = element_.attribute(name.c_str());
    // An existing attribute is reused, so none is duplicated.
    if (!attribute) attribute = element_.append_attribute(name.c_str());
    attribute.set_value(safe.data(), safe.size());
    return *this;
}

Element& Element::set_text(std::string_view text) {
    std::string scratch;
    const std::string_view safe = xml_safe_text(text, scratch);
    element_.text().set(safe.data(), safe.size());
    return *this;
}

}  // namespace velloran::docx
