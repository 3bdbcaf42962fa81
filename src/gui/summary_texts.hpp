#pragma once

#include <QString>

#include <QtGlobal>

#include "languages/language_table.hpp"

namespace velloran::exhibit {
class Exhibit;
struct LineCounts;
}  // namespace velloran::exhibit

namespace velloran::layout {
struct ExhibitLines;
}  // namespace velloran::layout

// The Chinese texts of the exhibit's summary, each from what the run made.
namespace velloran::gui {

// "1234 行，共 25 页（每页 50 行，每行 85 列）".
QString printed_lines_text(const layout::ExhibitLines& lines);
// The pages the exhibit holds: the whole program, or its first and last pages with the
// printed lines on them.
QString exhibit_pages_text(const layout::ExhibitLines& lines);
// The first file of the exhibit, relative to the project directory, and why it is first.
QString first_file_text(const exhibit::Exhibit& exhibit);
QString last_file_text(const exhibit::Exhibit& exhibit);
// The order of the files: program order or path order.
QString order_text(const exhibit::Exhibit& exhibit);
// The role's name: "程序逻辑", "标记与模板", "样式", "构建与配置", "数据".
QString role_text(languages::Role role);
// Per half of the pages (or for all of them), the roles of the files its lines come from:
// "第 1–30 页：程序逻辑 41 个文件".
QString page_roles_text(const exhibit::Exhibit& exhibit);
// The files the run wrote, one a line, or that it wrote none.
QString written_files_text(const exhibit::Exhibit& exhibit);
// The program's size for the application form: the lines the pages hold, code lines, or
// every non-blank line when comments are kept.
quint64 program_size_for_form(const exhibit::Exhibit& exhibit);
// The program's lines counted three ways, then per language the lines for the form,
// "C：120 行" one a line.
QString line_counts_text(const exhibit::Exhibit& exhibit);
// The files left out as copies of earlier ones, or nothing when there are none.
QString copies_text(const exhibit::Exhibit& exhibit);

}  // namespace velloran::gui
