#pragma once

#include <string_view>

#include "platform/file_name_parts.hpp"

namespace velloran::languages {

// Looks a file's language up by the keys its name gives, in order: the whole name first
// (Makefile, CMakeLists.txt: names that say what the file is), then each extension from the
// longest (".d.ts" before ".ts"). An extension begins at a dot with something other than dots
// before it, as split_file_name has it, so ".bashrc" has none. `find` answers a key with a
// value that tests false when the key names nothing; the first that names something is the
// answer.
template <typename Find>
auto find_by_file_name(std::string_view path, const Find& find) -> decltype(find(path)) {
    const std::string_view name = last_path_component(path);
    if (auto found = find(name)) return found;
    const auto first_other = name.find_first_not_of('.');
    if (first_other == std::string_view::npos) return {};
    for (auto dot = name.find('.', first_other); dot != std::string_view::npos;
         dot = name.find('.', dot + 1)) {
        if (auto found = find(name.substr(dot))) return found;
    }
    return {};
}

}  // namespace velloran::languages
