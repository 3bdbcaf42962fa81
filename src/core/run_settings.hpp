#pragma once

#include <string>

#include "layout/pdf_writer.hpp"
#include "selection/selection_settings.hpp"

namespace velloran {

// The page header of the code document.
struct HeaderSettings {
    // Without it the template's header stays as it is, and the other three are unused.
    bool enabled_header = false;
    // Shown as "name version" at the left of the header.
    std::string software_name{};
    std::string software_version{};
    // The page number at the right of the header.
    bool enabled_page_number = false;
};

// The settings of one extraction run as its caller gives them, filled by name:
//
//     Project project({.project_root = root, .lines_to_extract = 500, .echo = false});
//
// Every member has the default that a run takes when the caller says nothing about it. The
// project's configuration file may then replace the line limit (see ProjectInfo).
struct RunSettings {
    // The project folder, exactly as written: never normalised, made absolute or tested.
    std::string project_root{};
    // How many kept lines to extract (ProjectInfo::has_extracted_enough_lines tells when a
    // limit that is no positive whole number is met).
    double lines_to_extract = 3000;
    // The document to write; a relative name is placed in the project folder. A name ending
    // in .pdf (any case) asks for a PDF instead of a .docx.
    std::string output_file = "code.docx";
    // Whether the document is written at all; without it the run only counts and reports.
    bool output = true;
    HeaderSettings header{};
    // Whether the plan line and the summary are printed. The configuration lines and the
    // warning of a shortfall are printed either way.
    bool echo = true;
    // A PDF of the kept lines beside the document, placed like it; none when empty. A PDF
    // holds the lines laid out as the exhibit lays them: 85 columns, wrapped, tabs to 4
    // columns, 50 printed lines a page.
    std::string pdf_file{};
    // What draws a PDF; a run that asks for one without it fails before writing anything.
    layout::PdfWriter write_pdf{};
    // Which files and lines go in beyond "ignore" and "filters"; all rules off unless asked.
    selection::SelectionSettings selection{};
    // How many threads read and filter the files: 1 does it all on the calling thread; 0
    // picks from the machine's cores for a run with a limit of 10 000 lines or more, and
    // reads on the calling thread below that. The results are the same either way, and a
    // run that meets its limit has opened no file after the one where it met it.
    unsigned reading_threads = 0;
};

}  // namespace velloran
