#include "exhibit_form.hpp"

#include <QCheckBox>
#include <QComboBox>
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
    add_label(box, 3, QStringLiteral("著作权人："));
    fields.owners = add_entry(box, 3, QStringLiteral("exhibit_owners"), QString());
    fields.owners->setPlaceholderText(
        QStringLiteral("可选；多个著作权人之间用分号或逗号分隔（；;，,）"));
    fields.owners->setToolTip(QStringLiteral(
        "文件开头的版权声明写明属于他人（而非这里填写的著作权人）的，视为第三方代码，不收入材料"));
}

// The entries start empty: ExhibitFormDefaults fills them in.
void create_output_group(QWidget& dialog, QVBoxLayout& column, ExhibitFields& fields) {
    QGroupBox& box = *add_group(dialog, column, QStringLiteral("输出（相对路径保存在项目目录中）"));
    fields.write_docx =
        add_check_box(box, 0, QStringLiteral("write_docx"), QStringLiteral("Word 文档："), true);
    fields.docx_file = add_entry(box, 0, QStringLiteral("docx_file"), QString());
    fields.choose_docx = add_chooser(box, 0, QStringLiteral("choose_docx"), QStringLiteral("保存"));
    fields.write_pdf =
        add_check_box(box, 1, QStringLiteral("write_pdf"), QStringLiteral("PDF 文件："), true);
    fields.pdf_file = add_entry(box, 1, QStringLiteral("pdf_file"), QString());
    fields.choose_pdf = add_chooser(box, 1, QStringLiteral("choose_pdf"), QStringLiteral("保存"));
    fields.write_map =
        add_check_box(box, 2, QStringLiteral("write_map"), QStringLiteral("页面对照表："), false);
    fields.write_map->setToolTip(
        QStringLiteral("CSV 文件：每一页的内容来自哪个文件的哪些行；与 Word 文档或 PDF 一同写出"));
    fields.map_file = add_entry(box, 2, QStringLiteral("map_file"), QString());
    fields.choose_map = add_chooser(box, 2, QStringLiteral("choose_map"), QStringLiteral("保存"));
}

QComboBox* add_order(QGroupBox& box, int row) {
    auto* order = new QComboBox(&box);
    order->setObjectName(QStringLiteral("exhibit_order"));
    order->addItem(QStringLiteral("程序顺序（推荐）"), static_cast<int>(exhibit::ExhibitOrder::program));
    order->addItem(QStringLiteral("路径顺序"), static_cast<int>(exhibit::ExhibitOrder::path));
    order->setToolTip(QStringLiteral(
        "程序顺序：入口文件在前，接着是程序逻辑，标记、样式、配置和数据放在中间；"
        "路径顺序：入口文件在前，其余文件按路径排序"));
    grid_of(box).addWidget(order, row, 1, Qt::AlignLeft);
    return order;
}

QPlainTextEdit* add_exclude(QGroupBox& box, int row) {
    auto* exclude = new QPlainTextEdit(&box);
    exclude->setObjectName(QStringLiteral("exclude_patterns"));
    // Tab moves on, as in every other input of the dialog.
    exclude->setTabChangesFocus(true);
    exclude->setPlaceholderText(
        QStringLiteral("可选；每行一个，或用分号（;）分隔，例如 docs/ 或 *.min.js"));
    exclude->setToolTip(QStringLiteral(
        "按 .gitignore 的写法，相对于项目目录；匹配的文件和文件夹不收入材料"));
    const int margins = 2 * (exclude->frameWidth() +
                             static_cast<int>(exclude->document()->documentMargin()));
    exclude->setFixedHeight(exclude->fontMetrics().lineSpacing() * exclude_lines + margins);
    grid_of(box).addWidget(exclude, row, 1, 1, 2);
    return exclude;
}

PathList* add_include_anyway(QGroupBox& box, int row) {
    auto* paths = new PathList(QStringLiteral("include_anyway"), &box);
    paths->setToolTip(QStringLiteral(
        "相对于项目目录；无论规则如何都收入材料的文件或文件夹，在选择结果中点“放回”添加"));
    grid_of(box).addWidget(paths, row, 1, 1, 2);
    return paths;
}

void create_selection_group(QWidget& dialog, QVBoxLayout& column, ExhibitFields& fields) {
    QGroupBox& box = *add_group(dialog, column, QStringLiteral("文件选择"));
    add_label(box, 0, QStringLiteral("首个文件："));
    fields.first_file = add_entry(box, 0, QStringLiteral("first_file"), QString());
    fields.first_file->setPlaceholderText(QStringLiteral("可选；默认为识别出的程序入口"));
    fields.choose_first =
        add_chooser(box, 0, QStringLiteral("choose_first_file"), QStringLiteral("浏览"));
    add_label(box, 1, QStringLiteral("文件顺序："));
    fields.order = add_order(box, 1);
    add_label(box, 2, QStringLiteral("另外排除："));
    fields.exclude = add_exclude(box, 2);
    add_label(box, 3, QStringLiteral("强制收入："));
    fields.include_anyway = add_include_anyway(box, 3);
    fields.include_all = add_option(box, 4, QStringLiteral("include_all"),
                                    QStringLiteral("包含全部文件（不排除第三方、生成和依赖文件）"));
    fields.include_tests =
        add_option(box, 5, QStringLiteral("include_tests"), QStringLiteral("保留测试文件"));
    fields.keep_comments = add_option(box, 6, QStringLiteral("keep_comments"),
                                      QStringLiteral("保留整行注释（空行仍然去掉）"));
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
