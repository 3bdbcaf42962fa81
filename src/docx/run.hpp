#pragma once

#include <pugixml.hpp>

#include <string_view>

#include "docx/element.hpp"

namespace velloran::docx {

// A w:r element of a paragraph. A light handle.
class Run {
public:
    explicit Run(pugi::xml_node run) : run_(run) {}

    // Appends `text` by the run rule: each longest stretch without tab, line feed or
    // carriage return becomes a w:t (with xml:space="preserve" when it begins or ends with
    // a blank), each tab a w:tab, each line feed or carriage return a w:br. Characters that
    // XML forbids are dropped first (see xml_safe_text); on a DocxError nothing is appended.
    void append_text(std::string_view text);
    // Appends an empty element with the qualified name `name`, such as "w:fldChar".
    Element append_element(std::string_view name);

    pugi::xml_node node() const noexcept { return run_; }

private:
    void append_stretch(std::string_view stretch);

    pugi::xml_node run_;
};

}  // namespace velloran::docx
