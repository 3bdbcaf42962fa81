#include "exhibit_form.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "exhibit_form_defaults.hpp"
#include "exhibit_request.hpp"
#include "path_list.hpp"

namespace velloran::gui {
namespace {

// The translator's context for the exhibit dialog's inputs.
class ExhibitForm {
    Q_DECLARE_TR_FUNCTIONS(ExhibitForm)
};

constexpr int entry_characters = 40;
constexpr int exclude_lines = 3;

QGroupBox* add_group(QWidget& dialog, QVBoxLayout& column, const QString& title) {
    auto* box = new QGroupBox(title, &dialog);
    column.addWidget(box);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    return box;
}

QGridLayout& grid_of(QGroupBox& box) { return *static_cast<QGridLayout*>(box.layout()); }

QLineEdit* add_entry(QGroupBox& box, int row, const QString& name, const QString& text) {
    auto* entry = new QLineEdit(text, &box);
    entry->setObjectName(name);
    entry->setMinimumWidth(entry->fontMetrics().averageCharWidth() * entry_characters);
    grid_of(box).addWidget(entry, row, 1);
    return entry;
}

QPushButton* add_chooser(QGroupBox& box, int row, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, &box);
    button->setObjectName(name);
    // Enter anywhere in the dialog means "生成".
    button->setAutoDefault(false);
    grid_of(box).addWidget(button, row, 2);
    return button;
}

void add_label(QGroupBox& box, int row, const QString& text) {
    auto* label = new QLabel(text, &box);
    label->setTextFormat(Qt::PlainText);
    grid_of(box).addWidget(label, row, 0);
}

QCheckBox* add_check_box(QGroupBox& box, int row, const QString& name, const QString& text,
                         bool checked, int columns = 1) {
    auto* check = new QCheckBox(text, &box);
    check->setObjectName(name);
    check->setChecked(checked);
    grid_of(box).addWidget(check, row, 0, 1, columns);
    return check;
}

// An unticked check box across the whole row.
QCheckBox* add_option(QGroupBox& box, int row, const QString& name, const QString& text) {
    return add_check_box(box, row, name, text, false, 3);
}

void create_project_group(QWidget& dialog, QVBoxLayout& column, const ExhibitStart& start,
                          ExhibitFields& fields) {
    QGroupBox& box = *add_group(dialog, column, ExhibitForm::tr("Project"));
    add_label(box, 0, ExhibitForm::tr("Project folder:"));
    fields.project_dir = add_entry(box, 0, QStringLiteral("exhibit_project_dir"), start.project_dir);
    fields.choose_project = add_chooser(box, 0, QStringLiteral("exhibit_choose_project"),
                                        ExhibitForm::tr("Browse"));
    add_label(box, 1, ExhibitForm::tr("Software name:"));
    fields.software_name =
        add_entry(box, 1, QStringLiteral("exhibit_software_name"), start.software_name);
    add_label(box, 2, ExhibitForm::tr("Software version:"));
    fields.software_version =
        add_entry(box, 2, QStringLiteral("exhibit_software_version"), start.software_version);
    add_label(box, 3, ExhibitForm::tr("Copyright holders:"));
    fields.owners = add_entry(box, 3, QStringLiteral("exhibit_owners"), QString());
    fields.owners->setPlaceholderText(
        ExhibitForm::tr("Optional; separate several holders with semicolons or commas (; or ,)"));
    fields.owners->setToolTip(ExhibitForm::tr(
        "A file whose copyright notice at its top names someone other than the holders entered "
        "here is taken for third-party code and left out of the exhibit"));
}

// The entries start empty: ExhibitFormDefaults fills them in.
void create_output_group(QWidget& dialog, QVBoxLayout& column, ExhibitFields& fields) {
    QGroupBox& box = *add_group(
        dialog, column, ExhibitForm::tr("Output (relative paths are saved in the project folder)"));
    fields.write_docx = add_check_box(box, 0, QStringLiteral("write_docx"),
                                      ExhibitForm::tr("Word document:"), true);
    fields.docx_file = add_entry(box, 0, QStringLiteral("docx_file"), QString());
    fields.choose_docx =
        add_chooser(box, 0, QStringLiteral("choose_docx"), ExhibitForm::tr("Save"));
    fields.write_pdf =
        add_check_box(box, 1, QStringLiteral("write_pdf"), ExhibitForm::tr("PDF file:"), true);
    fields.pdf_file = add_entry(box, 1, QStringLiteral("pdf_file"), QString());
    fields.choose_pdf = add_chooser(box, 1, QStringLiteral("choose_pdf"), ExhibitForm::tr("Save"));
    fields.write_map =
        add_check_box(box, 2, QStringLiteral("write_map"), ExhibitForm::tr("Page map:"), false);
    fields.write_map->setToolTip(
        ExhibitForm::tr("A CSV file: which lines of which file each page holds; written with the "
                        "Word document or the PDF"));
    fields.map_file = add_entry(box, 2, QStringLiteral("map_file"), QString());
    fields.choose_map = add_chooser(box, 2, QStringLiteral("choose_map"), ExhibitForm::tr("Save"));
}

QComboBox* add_order(QGroupBox& box, int row) {
    auto* order = new QComboBox(&box);
    order->setObjectName(QStringLiteral("exhibit_order"));
    order->addItem(ExhibitForm::tr("Program order (recommended)"),
                   static_cast<int>(exhibit::ExhibitOrder::program));
    order->addItem(ExhibitForm::tr("Path order"), static_cast<int>(exhibit::ExhibitOrder::path));
    order->setToolTip(ExhibitForm::tr(
        "Program order: the entry file first, then the program logic, with markup, styles, "
        "configuration and data in the middle; path order: the entry file first, every other "
        "file by its path"));
    grid_of(box).addWidget(order, row, 1, Qt::AlignLeft);
    return order;
}

QPlainTextEdit* add_exclude(QGroupBox& box, int row) {
    auto* exclude = new QPlainTextEdit(&box);
    exclude->setObjectName(QStringLiteral("exclude_patterns"));
    // Tab moves on, as in every other input of the dialog.
    exclude->setTabChangesFocus(true);
    exclude->setPlaceholderText(ExhibitForm::tr(
        "Optional; one a line, or separated by semicolons (;), such as docs/ or *.min.js"));
    exclude->setToolTip(ExhibitForm::tr(
        "Written as in .gitignore, relative to the project folder; the files and folders that "
        "match are left out of the exhibit"));
    const int margins = 2 * (exclude->frameWidth() +
                             static_cast<int>(exclude->document()->documentMargin()));
    exclude->setFixedHeight(exclude->fontMetrics().lineSpacing() * exclude_lines + margins);
    grid_of(box).addWidget(exclude, row, 1, 1, 2);
    return exclude;
}

PathList* add_include_anyway(QGroupBox& box, int row) {
    auto* paths = new PathList(QStringLiteral("include_anyway"), &box);
    paths->setToolTip(ExhibitForm::tr(
        "Relative to the project folder: files or folders the exhibit takes whatever the rules "
        "say; add them with \"Put back\" in the selection"));
    grid_of(box).addWidget(paths, row, 1, 1, 2);
    return paths;
}

void create_selection_group(QWidget& dialog, QVBoxLayout& column, ExhibitFields& fields) {
    QGroupBox& box = *add_group(dialog, column, ExhibitForm::tr("File selection"));
    add_label(box, 0, ExhibitForm::tr("First file:"));
    fields.first_file = add_entry(box, 0, QStringLiteral("first_file"), QString());
    fields.first_file->setPlaceholderText(
        ExhibitForm::tr("Optional; the recognised program entry by default"));
    fields.choose_first =
        add_chooser(box, 0, QStringLiteral("choose_first_file"), ExhibitForm::tr("Browse"));
    add_label(box, 1, ExhibitForm::tr("File order:"));
    fields.order = add_order(box, 1);
    add_label(box, 2, ExhibitForm::tr("Also exclude:"));
    fields.exclude = add_exclude(box, 2);
    add_label(box, 3, ExhibitForm::tr("Include anyway:"));
    fields.include_anyway = add_include_anyway(box, 3);
    fields.include_all = add_option(
        box, 4, QStringLiteral("include_all"),
        ExhibitForm::tr("Include all files (third-party, generated and dependency files too)"));
    fields.include_tests =
        add_option(box, 5, QStringLiteral("include_tests"), ExhibitForm::tr("Keep test files"));
    fields.keep_comments =
        add_option(box, 6, QStringLiteral("keep_comments"),
                   ExhibitForm::tr("Keep whole-line comments (blank lines still go)"));
}

}  // namespace

ExhibitFields create_exhibit_form(QWidget& dialog, QVBoxLayout& column, const ExhibitStart& start) {
    ExhibitFields fields;
    create_project_group(dialog, column, start, fields);
    create_output_group(dialog, column, fields);
    create_selection_group(dialog, column, fields);
    new ExhibitFormDefaults(fields, start, &dialog);
    return fields;
}

ExhibitRequest ExhibitFields::read() const {
    return {.project_dir = project_dir->text().trimmed(),
            .software_name = software_name->text().trimmed(),
            .software_version = software_version->text().trimmed(),
            .owners = owners->text().trimmed(),
            .write_docx = write_docx->isChecked(),
            .docx_file = docx_file->text().trimmed(),
            .write_pdf = write_pdf->isChecked(),
            .pdf_file = pdf_file->text().trimmed(),
            .write_map = write_map->isChecked(),
            .map_file = map_file->text().trimmed(),
            .first_file = first_file->text().trimmed(),
            .order = static_cast<exhibit::ExhibitOrder>(order->currentData().toInt()),
            .exclude = exclude->toPlainText().trimmed(),
            .include_anyway = include_anyway->paths(),
            .include_all = include_all->isChecked(),
            .include_tests = include_tests->isChecked(),
            .keep_comments = keep_comments->isChecked()};
}

void ExhibitFields::exclude_path(const QString& relative) const {
    const QString pattern = pattern_for_path(relative);
    if (exclude->toPlainText().split(u'\n').contains(pattern)) return;
    exclude->appendPlainText(pattern);
}

void ExhibitFields::set_enabled(bool enabled) const {
    // The groups hold every input.
    for (QWidget* group : {project_dir->parentWidget(), docx_file->parentWidget(),
                           first_file->parentWidget()}) {
        group->setEnabled(enabled);
    }
}

}  // namespace velloran::gui
