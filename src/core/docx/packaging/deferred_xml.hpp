#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::docx {

// XML text that stands at the end of an element's children without being parsed into the
// tree: the cheap way to add a great many elements (a million code lines) that nothing
// reads back before the save. The element gets a processing-instruction marker as its last
// child; writing the part puts the text where the marker is. Parts are parsed without
// processing instructions, so every one in a written part is such a marker.
//
// Whoever changes the element otherwise settles its text first, parsing it into the tree.
class DeferredXml {
public:
    DeferredXml();
    DeferredXml(DeferredXml&&) noexcept;
    DeferredXml& operator=(DeferredXml&&) noexcept;
    ~DeferredXml();

    // The string to append complete elements to, for the end of `element`'s children.
    std::string& block_for(pugi::xml_node element);
    // Parses the text held for `element` into the tree, in its place.
    void settle(pugi::xml_node element);
    // Drops the text held for `element`.
    void discard(pugi::xml_node element);
    // The held text that ends `element`'s children, or null when none is held.
    std::string* last_text(pugi::xml_node element);

    bool holds_text_for(const pugi::xml_document& part) const;
    // `serialised`, the written form of `part`, cut at its markers with the held text in
    // their places: the part's content as consecutive fragments, which stay valid as long
    // as `serialised` and this object are unchanged.
    std::vector<std::string_view> fragments(const pugi::xml_document& part,
                                            std::string_view serialised) const;

private:
    struct Entry;
    Entry* find(pugi::xml_node element);

    std::vector<std::unique_ptr<Entry>> entries_;
    unsigned next_id_ = 0;
};

}  // namespace velloran::docx
