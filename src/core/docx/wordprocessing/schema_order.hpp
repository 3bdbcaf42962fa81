#pragma once

#include <pugixml.hpp>

#include <array>
#include <span>
#include <string_view>

namespace velloran::docx::schema {

// The children of w:pPr in the order the WordprocessingML schema requires.
constexpr std::array<std::string_view, 36> paragraph_properties_order = {
    "w:pStyle",      "w:keepNext",          "w:keepLines",  "w:pageBreakBefore",
    "w:framePr",     "w:widowControl",      "w:numPr",      "w:suppressLineNumbers",
    "w:pBdr",        "w:shd",               "w:tabs",       "w:suppressAutoHyphens",
    "w:kinsoku",     "w:wordWrap",          "w:overflowPunct", "w:topLinePunct",
    "w:autoSpaceDE", "w:autoSpaceDN",       "w:bidi",       "w:adjustRightInd",
    "w:snapToGrid",  "w:spacing",           "w:ind",        "w:contextualSpacing",
    "w:mirrorIndents", "w:suppressOverlap", "w:jc",         "w:textDirection",
    "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId",
    "w:cnfStyle",    "w:rPr",               "w:sectPr",     "w:pPrChange",
};

// The child `name` of `parent`; when there is none, a new one is inserted before the first
// child that `order` places after it (children that `order` does not list are passed over).
pugi::xml_node ordered_child(pugi::xml_node parent, std::string_view name,
                             std::span<const std::string_view> order);

}  // namespace velloran::docx::schema
