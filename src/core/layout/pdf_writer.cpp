#include "layout/pdf_writer.hpp"

#include <cstdio>

#include "text/ascii_case.hpp"

namespace velloran::layout {

namespace {

// U+1F600, as Unicode names characters.
std::string code_point_name(char32_t character) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

}  // namespace

void add_missing_character_warnings(const std::vector<char32_t>& missing, const std::string& path,
                                    std::vector<std::string>& warnings) {
    for (const char32_t character : missing) {
        warnings.push_back("\"" + path + "\" has no font for " + code_point_name(character) +
                           ": it is drawn as a question mark in a box");
    }
}

bool is_pdf_name(std::string_view name) noexcept {
    return text::ends_with_ignoring_case(name, ".pdf");
}

}  // namespace velloran::layout
