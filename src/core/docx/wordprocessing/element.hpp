#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace velloran::docx {

// A WordprocessingML element being built, such as a field character in a run. A light
// handle; text and attribute values pass through xml_safe_text.
class Element {
public:
    explicit Element(pugi::xml_node element) : element_(element) {}

    Element& set_attribute(std::string_view qualified_name, std::string_view value);
    // Replaces the element's text; no xml:space is added.
    Element& set_text(std::string_view text);

    pugi::xml_node node() const noexcept { return element_; }

private:
    pugi::xml_node element_;
};

}  // namespace velloran::docx
