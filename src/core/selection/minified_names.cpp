/*
 * Compares the end of a file name with a fixed list of suffixes, ignoring case, until one fits.
 * Each suffix starts with its dot or dash, so "admin.js" does not pass for "-min.js".
 */
#include "selection/minified_names.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text/ascii_case.hpp"

namespace velloran::selection {
namespace {

constexpr std::array<std::string_view, 13> minified_suffixes{
    ".min.js", ".min.mjs", ".min.cjs", ".min.css", "-min.js", "-min.css", ".bundle.js",
    ".bundle.mjs", ".bundle.css", ".chunk.js", ".chunk.mjs", ".chunk.css", ".packed.js"};

// A bare ".min.js" names nothing.
bool has_suffix_ignoring_case(std::string_view name, std::string_view suffix) {
    // "a.min.js" has 8 characters against the suffix's 7 and goes on to the comparison.
    return name.size() > suffix.size() && text::ends_with_ignoring_case(name, suffix);
}

}  // namespace

bool is_minified_name(std::string_view file_name) {
    return std::ranges::any_of(minified_suffixes, [&](std::string_view suffix) {
        return has_suffix_ignoring_case(file_name, suffix);
    });
}

}  // namespace velloran::selection
