#pragma once

#include <pugixml.hpp>

#include <string_view>

#include "docx/wordprocessing/element.hpp"

namespace velloran::docx {

// A w:r element of a paragraph, built element by element. A light handle.
class Run {
public:
    explicit Run(pugi::xml_node run) : run_(run) {}

    // Appends an empty element with the qualified name `name`, such as "w:fldChar".
    Element append_element(std::string_view name);

    pugi::xml_node node() const noexcept { return run_; }

private:
    pugi::xml_node run_;
};

}  // namespace velloran::docx
