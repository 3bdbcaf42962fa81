#pragma once

#include <QString>

namespace velloran::exhibit {
class Exhibit;
struct ExhibitLines;
class ProgramSize;
}  // namespace velloran::exhibit

// The Chinese texts of the exhibit's summary, each from what the run made.
namespace velloran::gui {

// "1234 行，共 25 页（每页 50 行，每行 85 列）".
QString printed_lines_text(const exhibit::ExhibitLines& lines);
// The pages the exhibit holds: the whole program, or its first and last pages with the
// printed lines on them.
QString exhibit_pages_text(const exhibit::ExhibitLines& lines);
// The first file of the exhibit, relative to the project directory, and why it is first.
QString first_file_text(const exhibit::Exhibit& exhibit);
QString last_file_text(const exhibit::Exhibit& exhibit);
// The files the run wrote, one a line, or that it wrote none.
QString written_files_text(const exhibit::Exhibit& exhibit);
// The program's size per language, "C：120 行" one a line.
QString language_sizes_text(const exhibit::ProgramSize& size);

}  // namespace velloran::gui
