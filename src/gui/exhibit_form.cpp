#include "exhibit_form.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velloran::gui {
namespace {

constexpr int entry_characters = 40;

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

QCheckBox* add_check_box(QGroupBox& box, int row, const QString& name, const QString& text) {
    auto* check = new QCheckBox(text, &box);
    check->setObjectName(name);
    check->setChecked(true);
    grid_of(box).addWidget(check, row, 0);
    return check;
}

void create_project_group(QWidget& dialog, QVBoxLayout& column, const ExhibitStart& start,
                          ExhibitFields& fields) {
    QGroupBox& box = *add_group(dialog, column, QStringLiteral("项目"));
    add_label(box, 0, QStringLiteral("项目目录："));
    fields.project_dir = add_entry(box, 0, QStringLiteral("exhibit_project_dir"), start.project_dir);
    fields.choose_project = add_chooser(box, 0, QStringLiteral("exhibit_choose_project"),
                                        QStringLiteral("浏览"));
    add_label(box, 1, QStringLiteral("软件名称："));
    fields.software_name =
        add_entry(box, 1, QStringLiteral("exhibit_software_name"), start.software_name);
    add_label(box, 2, QStringLiteral("软件版本："));
    fields.software_version =
        add_entry(box, 2, QStringLiteral("exhibit_software_version"), start.software_version);
}

void create_output_group(QWidget& dialog, QVBoxLayout& column, ExhibitFields& fields) {
    QGroupBox& box = *add_group(dialog, column, QStringLiteral("输出（相对路径保存在项目目录中）"));
    fields.write_docx = add_check_box(box, 0, QStringLiteral("write_docx"), QStringLiteral("Word 文档："));
    fields.docx_file = add_entry(box, 0, QStringLiteral("docx_file"), QStringLiteral("code.docx"));
    fields.choose_docx = add_chooser(box, 0, QStringLiteral("choose_docx"), QStringLiteral("保存"));
    fields.write_pdf = add_check_box(box, 1, QStringLiteral("write_pdf"), QStringLiteral("PDF 文件："));
    fields.pdf_file = add_entry(box, 1, QStringLiteral("pdf_file"), QStringLiteral("code.pdf"));
    fields.choose_pdf = add_chooser(box, 1, QStringLiteral("choose_pdf"), QStringLiteral("保存"));
}

void create_selection_group(QWidget& dialog, QVBoxLayout& column, ExhibitFields& fields) {
    QGroupBox& box = *add_group(dialog, column, QStringLiteral("文件选择"));
    add_label(box, 0, QStringLiteral("首个文件："));
    fields.first_file = add_entry(box, 0, QStringLiteral("first_file"), QString());
    fields.first_file->setPlaceholderText(QStringLiteral("可选；默认为识别出的程序入口"));
    fields.choose_first =
        add_chooser(box, 0, QStringLiteral("choose_first_file"), QStringLiteral("浏览"));
    fields.include_all = new QCheckBox(
        QStringLiteral("包含全部文件（不排除第三方、生成和依赖文件）"), &box);
    fields.include_all->setObjectName(QStringLiteral("include_all"));
    grid_of(box).addWidget(fields.include_all, 1, 0, 1, 3);
}

}  // namespace

ExhibitFields create_exhibit_form(QWidget& dialog, QVBoxLayout& column, const ExhibitStart& start) {
    ExhibitFields fields;
    create_project_group(dialog, column, start, fields);
    create_output_group(dialog, column, fields);
    create_selection_group(dialog, column, fields);
    return fields;
}

ExhibitRequest ExhibitFields::read() const {
    return {.project_dir = project_dir->text().trimmed(),
            .software_name = software_name->text().trimmed(),
            .software_version = software_version->text().trimmed(),
            .write_docx = write_docx->isChecked(),
            .docx_file = docx_file->text().trimmed(),
            .write_pdf = write_pdf->isChecked(),
            .pdf_file = pdf_file->text().trimmed(),
            .first_file = first_file->text().trimmed(),
            .include_all = include_all->isChecked()};
}

void ExhibitFields::set_enabled(bool enabled) const {
    // The groups hold every input.
    for (QWidget* group : {project_dir->parentWidget(), docx_file->parentWidget(),
                           first_file->parentWidget()}) {
        group->setEnabled(enabled);
    }
}

}  // namespace velloran::gui
