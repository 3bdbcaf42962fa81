#include "exhibit/file_language.hpp"

#include "file_info.hpp"

namespace velloran::exhibit {
namespace {

// The walk collects only files the language table knows; should another one come, its lines
// are blank or code.
constexpr languages::Language no_comments{.name = {}};

}  // namespace

const languages::Language& language_of(const FileInfo& file) {
    if (const auto* language = languages::find_language(file.file_name())) return *language;
    const std::string_view name = file.file_name();
    const std::string_view stem = name.substr(0, name.size() - file.file_extension().size());
    if (const auto* language = languages::language_of_key(stem)) return *language;
    return no_comments;
}

std::string_view language_name(const FileInfo& file, const languages::Language& language) {
    return language.name.empty() ? languages::language_name(file.file_name()) : language.name;
}

}  // namespace velloran::exhibit
