#pragma once

#include <string_view>

#include "languages/language_table.hpp"

namespace velloran {
class FileInfo;
}

namespace velloran::exhibit {

// The file's language: by its whole name or extension, or by its stem as the walk collects
// a file such as "Makefile.am"; one without comment markers when the table has none.
const languages::Language& language_of(const FileInfo& file);

// The name the program size gives the file's language.
std::string_view language_name(const FileInfo& file, const languages::Language& language);

}  // namespace velloran::exhibit
