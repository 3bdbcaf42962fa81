#pragma once

#include <string_view>

namespace velloran::text {

// Calls `each(part)` for every part of `text` between `separator`s, empty ones included, in
// order: "a::b" gives "a", "", "b"; "" gives one empty part.
template <typename Each>
void for_each_part(std::string_view text, char separator, Each&& each) {
    for (;;) {
        const std::size_t at = text.find(separator);
        each(text.substr(0, at));
        if (at == std::string_view::npos) return;
        text.remove_prefix(at + 1);
    }
}

}  // namespace velloran::text
