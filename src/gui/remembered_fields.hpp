#pragma once

#include <QString>

#include <optional>

namespace velloran::gui {

// What the exhibit dialog remembers of a project folder from one opening to the next: the
// entries the application form fixes once for a program.
struct RememberedFields {
    QString software_name;
    QString software_version;
    QString owners;
};

// What was remembered for `project_dir`, a folder reached by any path to it; nothing when
// the folder does not exist or nothing was remembered.
std::optional<RememberedFields> remembered_fields(const QString& project_dir);

// Remembers `fields` for `project_dir`; nothing when the folder does not exist.
void remember_fields(const QString& project_dir, const RememberedFields& fields);

}  // namespace velloran::gui
