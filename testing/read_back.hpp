#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "testing/docx_package.hpp"

// What a reader finds in a saved document: the code paragraph (the body's first w:p), the
// body's paragraphs and the header. Runs read as text show w:t as its text, w:tab as a tab,
// w:br as a line feed and a field instruction as "{PAGE}".
namespace velloran::testing {

// The runs of the code paragraph, as text.
std::vector<std::string> code_runs(const std::filesystem::path& docx);

// The runs of the code paragraph, as XML.
std::vector<std::string> code_run_xml(const DocxPackage& package);

// The body's paragraphs, as XML.
std::vector<std::string> body_paragraph_xml(const DocxPackage& package);

// The text of the first paragraph of the first section's default header; empty when there
// is no default header.
std::string header_text(const std::filesystem::path& docx);

// The paragraphs of a header part, as XML.
std::vector<std::string> header_paragraphs(const DocxPackage& package, const std::string& part);

// The text of the code paragraph of the main document part (the one the package relations
// name) run after run. Nothing when the package names no main part or a run breaks the run
// rule: run properties, an element other than w:t, w:tab or w:br, a w:br of a type, or
// blanks at the edge of a w:t without xml:space="preserve". Like every reading here, throws
// std::runtime_error when a part it reads is missing or is no XML.
std::optional<std::string> code_paragraph_text(const DocxPackage& package);

// True when every part named *.xml or *.rels parses as XML and holds no character that
// XML 1.0 forbids.
bool every_xml_part_parses(const DocxPackage& package);

}  // namespace velloran::testing
