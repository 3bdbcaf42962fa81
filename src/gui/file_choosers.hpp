#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The window's file choosers: Qt's own dialog where the platform has no native one, its
// detail view's columns as wide as what they show, so that the dates fit.
namespace velloran::gui {

// An existing folder, chosen starting in `folder`; empty when cancelled.
QString choose_folder(QWidget* parent, const QString& caption, const QString& folder = {});
// An existing file, chosen starting in `folder`; empty when cancelled.
QString choose_file_to_open(QWidget* parent, const QString& caption, const QString& folder);
// Sizes the size, type and date columns of Qt's own dialog to their contents; a native
// dialog is left as it is.
void fit_detail_columns(QFileDialog& dialog);

}  // namespace velloran::gui
