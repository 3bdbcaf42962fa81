#pragma once

#include <string>
#include <string_view>

// Part names as the zip holds them: without a leading "/", segments separated by "/".
namespace velloran::docx::part_name {

// Part names compare without regard to ASCII case.
bool same(std::string_view a, std::string_view b) noexcept;

// "word/document.xml" -> "word/_rels/document.xml.rels"; "" (the package) -> "_rels/.rels".
std::string relationships_part(std::string_view source_part);

// The part that `target` of a relationship held by `source_part` points to: relative to the
// source's folder unless it begins with "/"; "." and ".." segments resolved.
std::string resolve(std::string_view source_part, std::string_view target);

// The folder of a part, with its trailing "/", or "" at the package root.
std::string_view folder(std::string_view part);

// The part name as content types and absolute targets write it: with a leading "/".
std::string absolute(std::string_view part);

}  // namespace velloran::docx::part_name
