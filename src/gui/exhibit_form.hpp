#pragma once

#include <QString>
#include <QStringList>

#include "exhibit/exhibit_settings.hpp"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace velloran::gui {

class PathList;

// What the exhibit dialog starts with: the main window's entries, where they hold text.
struct ExhibitStart {
    QString project_dir;
    QString software_name;
    QString software_version;
};

// The inputs of the exhibit dialog, as typed or chosen.
struct ExhibitRequest {
    QString project_dir;
    QString software_name;
    QString software_version;
    // The copyright holders as typed, separated by "；", ";", "，" or ",".
    QString owners{};
    bool write_docx = true;
    QString docx_file;
    bool write_pdf = true;
    QString pdf_file;
    bool write_map = false;
    QString map_file{};
    QString first_file;
    exhibit::ExhibitOrder order = exhibit::ExhibitOrder::program;
    // Patterns as typed, one a line or separated by ";".
    QString exclude{};
    // Paths relative to the project folder put in whatever the rules say.
    QStringList include_anyway{};
    bool include_all = false;
    bool include_tests = false;
    bool keep_comments = false;
};

// The widgets of the exhibit dialog's inputs and their choosers.
struct ExhibitFields {
    QLineEdit* project_dir = nullptr;
    QPushButton* choose_project = nullptr;
    QLineEdit* software_name = nullptr;
    QLineEdit* software_version = nullptr;
    QLineEdit* owners = nullptr;
    QCheckBox* write_docx = nullptr;
    QLineEdit* docx_file = nullptr;
    QPushButton* choose_docx = nullptr;
    QCheckBox* write_pdf = nullptr;
    QLineEdit* pdf_file = nullptr;
    QPushButton* choose_pdf = nullptr;
    QCheckBox* write_map = nullptr;
    QLineEdit* map_file = nullptr;
    QPushButton* choose_map = nullptr;
    QLineEdit* first_file = nullptr;
    QPushButton* choose_first = nullptr;
    QComboBox* order = nullptr;
    QPlainTextEdit* exclude = nullptr;
    PathList* include_anyway = nullptr;
    QCheckBox* include_all = nullptr;
    QCheckBox* include_tests = nullptr;
    QCheckBox* keep_comments = nullptr;

    // The inputs, every text without the blanks around it.
    ExhibitRequest read() const;
    // Adds to the patterns left out one that matches the file or folder at `relative` (in
    // the project folder; a folder's ends in '/') and nothing else, unless it is there.
    void exclude_path(const QString& relative) const;
    // Turns every input on or off.
    void set_enabled(bool enabled) const;
};

// Adds to `column` of `dialog` the three groups of inputs, in the order of keyboard
// traversal: the project (folder, name, version, owners), the files to write (.docx, PDF and
// page map, each with its check box), and the choice of files (the first file, the order,
// patterns left out, paths put in anyway, all files or not, tests, comments). The output files start beside the
// project folder (see ExhibitFormDefaults).
ExhibitFields create_exhibit_form(QWidget& dialog, QVBoxLayout& column, const ExhibitStart& start);

}  // namespace velloran::gui
