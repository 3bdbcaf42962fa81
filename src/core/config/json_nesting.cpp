/*
 * Scans JSON text once, counting open brackets outside strings, and stops at the first one that
 * exceeds the limit.
 */
#include "config/json_nesting.hpp"

namespace velloran {

std::optional<std::size_t> find_nesting_deeper_than(std::string_view text,
                                                    std::size_t max_depth) noexcept {
    std::size_t depth = 0;
    bool in_text = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_text) {
            if (c == '\\') {
                ++i;  // an escape never ends the text
            } else if (c == '"') {
                in_text = false;
            }
        } else if (c == '"') {
            in_text = true;
        } else if (c == '[' || c == '{') {
            // With max_depth 1, "[[1]]" returns 1: the second bracket raises depth to 2.
            if (++depth > max_depth) return i;
        } else if (c == ']' || c == '}') {
            // Cannot fall below zero, because accepted JSON closes only what it opened.
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace velloran
