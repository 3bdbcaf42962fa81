/*
 * Shows what a run produced in three boxes: the exhibit's figures and files, the effect of the
 * file selection, and the warnings. The constructor builds the widgets once, and show_exhibit()
 * then refills them from each exhibit it is given. The wording comes from the text helpers; this
 * class only places it. program_size_ is kept apart from its label so that the copy button can
 * hand over the bare number.
 */
#include "exhibit_summary.hpp"

#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "excluded_list.hpp"
#include "exhibit/exhibit.hpp"
#include "selection_texts.hpp"
#include "summary_texts.hpp"
#include "warning_texts.hpp"

namespace velloran::gui {
namespace {

QLabel* value_label(QWidget& parent, const QString& name) {
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    // Plain text keeps a path or name with "<" or "&" in it from being read as markup, which a
    // label's default format may do.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

// `parent` must already have a layout, which is why the constructor creates its column before the
// first box. Boxes stand in the order of these calls.
QGroupBox* group(QWidget& parent, const QString& title) {
    auto* box = new QGroupBox(title, &parent);
    parent.layout()->addWidget(box);
    return box;
}

}  // namespace

ExhibitSummary::ExhibitSummary(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    create_result_rows();

    // What the choice of files did: which languages the program's lines are in.
    QGroupBox* selection = group(*this, tr("Selection"));
    selection_ = value_label(*selection, QStringLiteral("exhibit_selection"));
    excluded_ = new ExcludedList(selection);
    auto* selection_column = new QVBoxLayout(selection);
    selection_column->addWidget(selection_);
    selection_column->addWidget(excluded_);

    QGroupBox* warnings = group(*this, tr("Warnings"));
    warnings_ = new QListWidget(warnings);
    warnings_->setObjectName(QStringLiteral("exhibit_warnings"));
    // Leaves room for about five rows of text, less the frame; a longer list scrolls and does not
    // push the other boxes away.
    warnings_->setMaximumHeight(warnings_->fontMetrics().height() * 5);
    (new QVBoxLayout(warnings))->addWidget(warnings_);
}

// Builds the rows with empty values; fill_results() sets their texts. The form layout shows the
// rows in the order they are added.
void ExhibitSummary::create_result_rows() {
    QGroupBox* box = group(*this, tr("Registration exhibit"));
    results_ = new QFormLayout(box);

    program_size_label_ = value_label(*box, QStringLiteral("program_size"));
    copy_ = new QPushButton(tr("Copy"), box);
    copy_->setObjectName(QStringLiteral("copy_program_size"));
    // Keeps Enter in the surrounding dialog from pressing this button.
    copy_->setAutoDefault(false);
    copy_->setToolTip(tr("Copies the program's size in lines, for the application form"));
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(program_size_); });
    auto* size_row = new QHBoxLayout;
    size_row->addWidget(program_size_label_, 1);
    size_row->addWidget(copy_);
    results_->addRow(tr("Program size:"), size_row);

    printed_ = value_label(*box, QStringLiteral("printed_lines"));
    results_->addRow(tr("Printed lines:"), printed_);
    pages_ = value_label(*box, QStringLiteral("exhibit_pages"));
    results_->addRow(tr("Exhibit pages:"), pages_);
    order_ = value_label(*box, QStringLiteral("exhibit_order"));
    results_->addRow(tr("Order:"), order_);
    first_file_ = value_label(*box, QStringLiteral("first_file"));
    results_->addRow(tr("First file:"), first_file_);
    last_file_ = value_label(*box, QStringLiteral("last_file"));
    results_->addRow(tr("Last file:"), last_file_);
    page_roles_ = value_label(*box, QStringLiteral("page_roles"));
    results_->addRow(tr("Page contents:"), page_roles_);
    written_ = value_label(*box, QStringLiteral("written_files"));
    results_->addRow(tr("Saved:"), written_);
}

// The three steps read only `exhibit` and fill separate widgets, so none depends on another having
// run.
void ExhibitSummary::show_exhibit(const exhibit::Exhibit& exhibit) {
    fill_results(exhibit);
    fill_selection(exhibit);
    fill_warnings(exhibit);
}

void ExhibitSummary::fill_results(const exhibit::Exhibit& exhibit) {
    // A size of 12345 is copied as "12345", as QString::number() adds no group separators, and is
    // shown as "12345 lines" before translation.
    program_size_ = QString::number(program_size_for_form(exhibit));
    program_size_label_->setText(tr("%1 lines").arg(program_size_));
    printed_->setText(printed_lines_text(exhibit.lines()));
    pages_->setText(exhibit_pages_text(exhibit.lines()));
    order_->setText(order_text(exhibit));
    first_file_->setText(first_file_text(exhibit));
    last_file_->setText(last_file_text(exhibit));
    page_roles_->setText(page_roles_text(exhibit));
    written_->setText(written_files_text(exhibit));
}

void ExhibitSummary::fill_selection(const exhibit::Exhibit& exhibit) {
    // These two lines are put in without a check. The three texts below are optional: if only the
    // copies text is not empty, the label has three lines, with no gaps for the others.
    QStringList parts{tr("%1 files read").arg(exhibit.files().size()),
                      line_counts_text(exhibit)};
    for (const QString& part : {excluded_text(exhibit), copies_text(exhibit), decoded_text(exhibit)}) {
        if (!part.isEmpty()) parts << part;
    }
    selection_->setText(parts.join(u'\n'));
    excluded_->show_exhibit(exhibit);
}

// A warning may be longer than the list is wide: its tooltip holds the whole of it.
void ExhibitSummary::fill_warnings(const exhibit::Exhibit& exhibit) {
    // Removes and deletes the previous exhibit's items, so warnings do not pile up from run to
    // run.
    warnings_->clear();
    for (const QString& warning : warning_texts(exhibit)) {
        // Passing the list to the constructor appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(warning, warnings_);
        item->setToolTip(warning);
    }
    // Counted after the loop, so "none" appears just when there was no warning and an empty box is
    // not mistaken for a missing result.
    if (warnings_->count() == 0) warnings_->addItem(tr("none"));
}

}  // namespace velloran::gui
