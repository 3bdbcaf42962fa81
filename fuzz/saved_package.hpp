#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace velloran::fuzz {

// The parts of a zip package by name, read with libzip directly: what any reader of a saved
// document finds, whatever our own document layer believes it wrote. Nothing when the file
// is no readable zip archive or an entry cannot be read whole.
std::optional<std::map<std::string, std::string>> read_zip_parts(
    const std::filesystem::path& path);

// The text of the first paragraph of the main document part as a reader shows it: w:t text
// as written, each w:tab a tab and each w:br a line feed, run after run. Nothing when the
// package names no main part, a part does not parse, or a run breaks the run rule (run
// properties, an element other than w:t, w:tab or w:br, or blanks at the edge of a w:t
// without xml:space="preserve").
std::optional<std::string> code_paragraph_text(const std::map<std::string, std::string>& parts);

// True when every part named *.xml or *.rels parses as XML and holds no character that
// XML 1.0 forbids.
bool every_xml_part_parses(const std::map<std::string, std::string>& parts);

}  // namespace velloran::fuzz
