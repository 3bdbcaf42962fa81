#include "file_choosers.hpp"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace velloran::gui {
namespace {

QString chosen(QFileDialog& dialog) {
    fit_detail_columns(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

QString choose_folder(QWidget* parent, const QString& caption, const QString& folder) {
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosen(dialog);
}

QString choose_file_to_open(QWidget* parent, const QString& caption, const QString& folder) {
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog);
}

// The name column takes the width the others leave; they follow what they hold.
void fit_detail_columns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>();
    if (details == nullptr) return;
    QHeaderView& header = *details->header();
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header.count(); ++column) {
        header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

}  // namespace velloran::gui
