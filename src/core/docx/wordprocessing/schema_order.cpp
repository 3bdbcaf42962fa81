#include "docx/wordprocessing/schema_order.hpp"

#include <algorithm>
#include <string>

namespace velloran::docx::schema {
namespace {

std::size_t rank(std::span<const std::string_view> order, std::string_view name) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), name) - order.begin());
}

}  // namespace

pugi::xml_node ordered_child(pugi::xml_node parent, std::string_view name,
                             std::span<const std::string_view> order) {
    const std::string qualified(name);
    if (auto existing = parent.child(qualified.c_str())) return existing;
    const std::size_t own_rank = rank(order, name);
    for (auto child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::size_t child_rank = rank(order, child.name());
        if (child_rank < order.size() && child_rank > own_rank) {
            return parent.insert_child_before(qualified.c_str(), child);
        }
    }
    return parent.append_child(qualified.c_str());
}

}  // namespace velloran::docx::schema
