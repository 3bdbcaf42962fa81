#pragma once

#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace velloran::gui {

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
    bool write_docx = true;
    QString docx_file;
    bool write_pdf = true;
    QString pdf_file;
    QString first_file;
    bool include_all = false;
};

// The widgets of the exhibit dialog's inputs and their choosers.
struct ExhibitFields {
    QLineEdit* project_dir = nullptr;
    QPushButton* choose_project = nullptr;
    QLineEdit* software_name = nullptr;
    QLineEdit* software_version = nullptr;
    QCheckBox* write_docx = nullptr;
    QLineEdit* docx_file = nullptr;
    QPushButton* choose_docx = nullptr;
    QCheckBox* write_pdf = nullptr;
    QLineEdit* pdf_file = nullptr;
    QPushButton* choose_pdf = nullptr;
    QLineEdit* first_file = nullptr;
    QPushButton* choose_first = nullptr;
    QCheckBox* include_all = nullptr;

    // The inputs, every text without the blanks around it.
    ExhibitRequest read() const;
    // Turns every input on or off.
    void set_enabled(bool enabled) const;
};

// Adds to `column` of `dialog` the three groups of inputs, in the order of keyboard
// traversal: the project (folder, name, version), the files to write (.docx and PDF, each
// with its check box), and the choice of files (the first file, all files or not).
ExhibitFields create_exhibit_form(QWidget& dialog, QVBoxLayout& column, const ExhibitStart& start);

}  // namespace velloran::gui
