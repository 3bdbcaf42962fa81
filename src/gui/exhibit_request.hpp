#pragma once

#include <QString>

#include <optional>
#include <variant>

#include "exhibit/exhibit_settings.hpp"
#include "exhibit_form.hpp"

namespace velloran::gui {

// Why the dialog will not start a run, in the words of its error box.
struct Refusal {
    QString text;
};

// The settings of the run that `request` asks for, or why there is none: a project folder,
// a name and a version are needed; a .docx name must not end in .pdf, which would ask for a
// PDF in its place, and a PDF's name must; the page map needs a name and the .docx or the
// PDF beside it; the first file must lie in the project folder. With neither file ticked
// the run writes nothing: the summary and the preview alone. The owners, the order and the
// choice of files reach the settings as the command line's options do.
std::variant<exhibit::ExhibitSettings, Refusal> exhibit_settings_for(const ExhibitRequest& request);

// The pattern (git's ignore syntax, as --exclude takes it) that matches the file or folder at
// `relative` in the project folder and nothing else; a folder's path ends in '/'.
QString pattern_for_path(const QString& relative);

// `path` relative to `folder` when it lies inside it (a relative path is taken as relative to
// `folder` already), nothing otherwise.
std::optional<QString> path_in_folder(const QString& folder, const QString& path);

}  // namespace velloran::gui
