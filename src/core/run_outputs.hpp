#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "layout/exhibit_lines.hpp"
#include "layout/pdf_writer.hpp"
#include "project_info.hpp"
#include "run_request.hpp"

namespace velloran {

// Where a run's files go: the document (a .docx, or a PDF when its name ends in .pdf) and a
// PDF beside it when asked, each placed in the project folder unless its name is absolute.
struct OutputPaths {
    std::string document;
    bool document_is_pdf = false;
    std::optional<std::string> pdf;

    OutputPaths(const ProjectInfo& info, const RunRequest& request);
    bool wants_pdf() const noexcept { return document_is_pdf || pdf.has_value(); }
};

// Throws unless the request can be drawn: a PDF asked for needs the front end's writer.
void require_pdf_writer(const OutputPaths& paths, const RunRequest& request);

// A file written beside the document: its path and its whole content.
struct OtherFile {
    std::string path;
    std::string content;
};

// What one run writes, in one step. Every file but a .docx document goes to a temporary file
// beside its target first: the other files, then the PDF beside the document, then the
// document when it is a PDF; a .docx document is saved next by `save_docx`, atomically on its
// own; and only then is every other file put in place. A failure on the way leaves every
// existing file as it was. Each PDF with characters no font has adds them to
// `missing_characters` as it is drawn, so that a run that fails later still knows of them.
void write_run_outputs(const OutputPaths& paths, const RunRequest& request,
                       const std::vector<OtherFile>& other_files,
                       const layout::ExhibitLines& pages, const layout::PdfHeader& header,
                       const std::function<void(const std::string& path)>& save_docx,
                       std::vector<layout::MissingCharacters>& missing_characters);

// `warnings` followed by one warning per PDF of `missing_characters`, in their order.
std::vector<std::string> with_missing_character_warnings(
    std::vector<std::string> warnings,
    const std::vector<layout::MissingCharacters>& missing_characters);

}  // namespace velloran
