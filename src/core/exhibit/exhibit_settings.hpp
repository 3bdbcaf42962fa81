#pragma once

#include <string>

#include "exhibit/exhibit_progress.hpp"
#include "layout/pdf_writer.hpp"
#include "selection/selection_settings.hpp"

namespace velloran::exhibit {

// What one run of the registration exhibit is asked for.
struct ExhibitSettings {
    std::string project_root;
    std::string software_name;
    std::string software_version;
    // The document; a relative name is placed in the project directory. A name ending in
    // .pdf (any case) asks for a PDF instead of a .docx.
    std::string output_file = "code.docx";
    // Off for a dry run: everything is read and reported, nothing is written.
    bool output = true;
    // The page map's file, placed like the document; none when empty.
    std::string map_file{};
    // The file that goes first, relative to the project directory; when empty the program's
    // entry file goes first if one is recognised.
    std::string first_file{};
    // Whether the plan line and the report are printed.
    bool echo = true;
    // A PDF of the same pages beside the document, placed like it; none when empty.
    std::string pdf_file{};
    // What draws a PDF; a run that asks for one without it fails before writing anything.
    layout::PdfWriter write_pdf{};
    // Which files and lines go in; the exhibit leaves other people's code out by default.
    selection::SelectionSettings selection{.smart_select = true, .detect_encoding = true};
    // Told of the run's progress; may cancel it. None when empty.
    ProgressCallback progress{};
};

}  // namespace velloran::exhibit
