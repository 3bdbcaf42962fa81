/*
 * Gives a file name its language, or the text a report prints for it, by trying keys against the
 * joined table.
 */
#include "languages/file_name_lookup.hpp"
#include "languages/language_table.hpp"
#include "platform/file_name_parts.hpp"

namespace velloran::languages {

const Language* find_language(std::string_view file_name) noexcept {
    return find_by_file_name(file_name, language_of_key);
}

std::string_view language_name(std::string_view file_name) noexcept {
    if (const Language* language = find_language(file_name)) return language->name;
    // The path is cut off first, so a directory's name cannot reach the report.
    const std::string_view name = last_path_component(file_name);
    const std::string_view extension = split_file_name(name).extension;
    return extension.empty() ? name : extension;
}

}  // namespace velloran::languages
