#pragma once

#include <QString>

namespace velloran::gui {

// The files the exhibit writes unless the user names others.
struct ExhibitOutputNames {
    QString docx_file;
    QString pdf_file;
    QString map_file;
};

// Where the exhibit's files go by default: a folder beside the project folder, named after
// it, so that the materials never land among the sources they are made from. Empty when the
// project folder has no parent to stand beside (none given, or a file system's root).
QString exhibit_output_folder(const QString& project_dir);

// `text` as part of a file name: each character that file systems refuse (\ / : * ? " < > |)
// becomes "_".
QString file_name_part(const QString& text);

// The default files of an exhibit of the software `software_name` in `software_version`:
// "<名称>_<版本>_源程序.docx" and ".pdf" and "<名称>_<版本>_页面对照表.csv" in the output folder
// (bare names, placed in the project folder by the run, when there is none). A blank name
// or version is left out of the names.
ExhibitOutputNames default_exhibit_outputs(const QString& project_dir,
                                           const QString& software_name,
                                           const QString& software_version);

}  // namespace velloran::gui
