/*
 * Fixed strings that have to match the XML of a package character for character; they are
 * identifiers to compare, and nothing is fetched from them.
 */
#pragma once

#include <string_view>

// The namespace, relationship-type and content-type names this layer reads and writes.
namespace velloran::docx::names {

constexpr std::string_view wordprocessing_ns =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view relationships_ns =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view package_relationships_ns =
    "http://schemas.openxmlformats.org/package/2006/relationships";

// Relationships compares types exactly, case included, so a changed letter means that no target is
// found.
constexpr std::string_view office_document_type =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr std::string_view header_type =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";

constexpr std::string_view main_document_content_type =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr std::string_view header_content_type =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";

// Written without a leading "/", as the zip names it; Package::read refuses an archive that lacks
// this part.
constexpr std::string_view content_types_part = "[Content_Types].xml";

}  // namespace velloran::docx::names
