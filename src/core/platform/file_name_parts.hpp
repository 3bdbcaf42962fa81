#pragma once

#include <string_view>

namespace velloran {

// A file name split into stem and extension, both viewing the name.
struct FileNameParts {
    std::string_view stem;
    std::string_view extension;  // with its leading dot, or empty
};

// The extension is the last "." and what follows it, unless only dots stand before that
// dot: main.c gives main and .c, archive.tar.gz gives archive.tar and .gz, `name.` gives
// name and ".", while .bashrc, ..x and Makefile have no extension and keep the whole name as
// their stem.
FileNameParts split_file_name(std::string_view name) noexcept;

// What follows the last "/" of `path`: the whole of it when it has none.
std::string_view last_path_component(std::string_view path) noexcept;

}  // namespace velloran
