#pragma once

#include <optional>
#include <string>

#include "layout/pdf_writer.hpp"
#include "selection/selection_settings.hpp"

namespace velloran {

// What the caller asks of a run, the same for the normal run and the exhibit, filled by name:
//
//     RunRequest{.project_root = root, .output_file = "code.docx", .echo = false}
//
// Every member has the default that a run takes when the caller says nothing about it.
struct RunRequest {
    // The project folder, exactly as written: never normalised, made absolute or tested.
    std::string project_root{};
    // Shown as "name version" at the left of the pages' header.
    std::string software_name{};
    std::string software_version{};
    // The document to write; a relative name is placed in the project folder. A name ending
    // in .pdf (any case) asks for a PDF instead of a .docx.
    std::string output_file = "code.docx";
    // Whether anything is written at all; without it the run only reads and reports.
    bool output = true;
    // Whether the plan line and the summary are printed. The configuration lines and the
    // warnings are printed either way.
    bool echo = true;
    // A PDF of the same lines beside the document, placed like it, laid out in pages as the
    // exhibit lays them (85 columns, wrapped, tabs to 4 columns, 50 printed lines a page);
    // none when empty.
    std::string pdf_file{};
    // What draws a PDF; a run that asks for one without it fails before writing anything.
    layout::PdfWriter write_pdf{};
    // Which files and lines go in beyond "ignore" and "filters"; none takes the run's own
    // default (the normal run: every rule off; the exhibit: other people's code left out).
    std::optional<selection::SelectionSettings> selection{};
};

}  // namespace velloran
