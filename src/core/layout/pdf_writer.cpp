/*
 * Words the warnings about characters that no font has, and recognises PDF file names. A single
 * missing character is named alone; several are counted and then listed through character_list,
 * which takes each name from character_name.
 */
#include "layout/pdf_writer.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "text/ascii_case.hpp"

namespace velloran::layout {

namespace {

// "U+23CF ⏏, U+2460 ① and 5 more".
std::string character_list(const std::vector<char32_t>& characters) {
    std::string list;
    const std::size_t named = std::min(characters.size(), missing_characters_named);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) list += ", ";
        list += character_name(characters[i]);
    }
    // Ten missing characters, for example, give eight names and then " and 2 more".
    if (named < characters.size()) {
        list += " and " + std::to_string(characters.size() - named) + " more";
    }
    return list;
}

}  // namespace

std::string character_name(char32_t character) {
    // Even a full 32-bit value fits: "U+", eight hex digits and the closing null take 11 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    std::string name = text;
    const auto code_point = static_cast<UChar32>(character);
    // Besides controls, format characters and separators, this turns away surrogates and values
    // past U+10FFFF, which U8_APPEND_UNSAFE below would encode without any check.
    if (!u_isgraph(code_point)) return name;
    std::uint8_t bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, code_point);
    name += ' ';
    name.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    return name;
}

void add_missing_character_warnings(const std::vector<char32_t>& missing, const std::string& path,
                                    std::vector<std::string>& warnings) {
    if (missing.empty()) return;
    const std::string start = "\"" + path + "\" has no font for ";
    if (missing.size() == 1) {
        warnings.push_back(start + character_name(missing.front()) +
                           ": it is drawn as a question mark in a box");
        return;
    }
    warnings.push_back(start + std::to_string(missing.size()) + " characters (" +
                       character_list(missing) + "): each is drawn as a question mark in a box");
}

bool is_pdf_name(std::string_view name) noexcept {
    return text::ends_with_ignoring_case(name, ".pdf");
}

}  // namespace velloran::layout
