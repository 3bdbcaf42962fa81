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

// The program's entry file among `files` (in exhibit order), by its name: main.*, Main.*,
// index.*, app.*, App.*, Program.cs, Application.java, manage.py or __main__.py; the one
// nearest to the source root, and of those the first in order. None when no name fits.
std::optional<std::size_t> find_entry_file(const FileList& files,
                                           std::string_view source_root);

}  // namespace velloran::exhibit
