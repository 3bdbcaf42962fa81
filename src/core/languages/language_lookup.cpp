#include "platform/file_name_parts.hpp"
#include "languages/language_table.hpp"

namespace velloran::languages {
// An extension starts at a dot with something other than dots before it, as
// `split_file_name` has it; the first such dot gives the longest one.
const Language* find_language(std::string_view file_name) noexcept {
    const std::string_view name = last_path_component(file_name);
    if (const Language* language = language_of_key(name)) return language;
    const auto first_other = name.find_first_not_of('.');
    if (first_other == std::string_view::npos) return nullptr;
    for (auto dot = name.find('.', first_other); dot != std::string_view::npos;
         dot = name.find('.', dot + 1)) {
        if (const Language* language = language_of_key(name.substr(dot))) return language;
    }
    return nullptr;
}

std::string_view language_name(std::string_view file_name) noexcept {
    if (const Language* language = find_language(file_name)) return language->name;
    const std::string_view name = last_path_component(file_name);
    const std::string_view extension = split_file_name(name).extension;
    return extension.empty() ? name : extension;
}

}  // namespace velloran::languages
