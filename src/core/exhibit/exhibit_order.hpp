#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "file_info.hpp"

namespace velloran::exhibit {

// Puts discovered files in the exhibit's order, which does not depend on the order in which
// the file system lists a folder: in each folder its files by the bytes of their names, then
// its subfolders by the bytes of their names, each subfolder's whole tree before the next.
// Every path begins with `source_root`, as discovery makes them.
void sort_in_exhibit_order(FileList& files, std::string_view source_root);

// The part of `path` below the source root, without the separator that follows the root.
std::string_view below_root(std::string_view path, std::string_view source_root);

// Whether a file of this name is an entry's: main.*, Main.*, index.*, app.*, App.*,
// Program.cs, Application.java, manage.py or __main__.py.
bool is_entry_name(std::string_view name, std::string_view extension);

// The program's entry file among `files` (in exhibit order), by its name (is_entry_name): the
// one nearest to the source root, and of those the first in order. None when no name fits.
std::optional<std::size_t> find_entry_file(const FileList& files,
                                           std::string_view source_root);

}  // namespace velloran::exhibit
