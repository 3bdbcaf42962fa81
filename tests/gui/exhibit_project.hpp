#pragma once

#include <QString>

#include <cstddef>

#include "layout/exhibit_lines.hpp"
#include "recording_exhibit_dialog.hpp"
#include "support/temp_dir.hpp"

namespace velloran::testing {

// A C program in `dir`: main.c, then `files` more files of `lines` lines each, Chinese in
// every line; no two files alike, since a copy would go in once.
void write_program(const TempDir& dir, int files, int lines);

// Page `page` (from 0) of `lines` as the preview gives its text.
QString page_of(const layout::ExhibitLines& lines, std::size_t page);

// The exhibit dialog over `dir`, shown, with the name and version filled in, writing
// code.docx and code.pdf into `dir` itself, where the tests look for them (by default the
// dialog writes beside the project folder, outside `dir`).
struct DialogOver {
    explicit DialogOver(const TempDir& dir);
    // Neither the .docx nor the PDF: the run shows its summary and pages alone.
    void write_nothing() const;

    RecordingExhibitDialog dialog;
};

}  // namespace velloran::testing
