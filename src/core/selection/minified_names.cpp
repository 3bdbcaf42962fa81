#include "selection/minified_names.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace velloran::selection {
namespace {

constexpr std::array<std::string_view, 13> minified_suffixes{
    ".min.js", ".min.mjs", ".min.cjs", ".min.css", "-min.js", "-min.css", ".bundle.js",
    ".bundle.mjs", ".bundle.css", ".chunk.js", ".chunk.mjs", ".chunk.css", ".packed.js"};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    if (text.size() <= suffix.size()) return false;  // a bare ".min.js" names nothing
    const std::string_view tail = text.substr(text.size() - suffix.size());
    return std::ranges::equal(tail, suffix, {}, lower);
}

}  // namespace

bool is_minified_name(std::string_view file_name) {
    return std::ranges::any_of(minified_suffixes, [&](std::string_view suffix) {
        return ends_with_ignoring_case(file_name, suffix);
    });
}

}  // namespace velloran::selection
