#pragma once

#include <QObject>
#include <QString>

#include "header_frame.hpp"

class QLineEdit;
class QMainWindow;

namespace velloran::gui {

// The one window of the program, built on the top-level window that start-up gives it: the
// title, the fixed size and centred place, the menus, and the widgets that hold the inputs of
// an extraction run. The start button runs the extraction and reports its outcome in a
// message box.
//
// The seven inputs live in their widgets (the three entries and the header frame's fields),
// so what the user types is the value the run reads.
//
// The message boxes and the two choosers are protected hooks, so a test can see what would
// be shown without a dialog blocking it.
class MainWindow : public QObject {
    Q_OBJECT

public:
    // Builds everything on `root` and leaves it hidden. `root` owns the widgets and must
    // outlive this object.
    explicit MainWindow(QMainWindow& root);

protected:
    // A modal error box with one confirming button.
    virtual void show_error(const QString& title, const QString& text);
    // A modal information box with one confirming button.
    virtual void show_information(const QString& title, const QString& text);
    // The directory chooser; empty when the user cancelled.
    virtual QString ask_project_directory();
    // The save-file chooser for Word documents; a full path, or empty when cancelled.
    virtual QString ask_output_file();

private:
    void _center_window(int width, int height);
    void _create_widgets();
    void create_project_row();
    void create_output_rows();
    void create_start_button();

    void _choose_project();
    void _choose_output();
    void _start_extract();
    void _open_exhibit();

    QMainWindow& root_;
    QLineEdit* project_dir_ = nullptr;
    QLineEdit* extract_lines_ = nullptr;
    QLineEdit* output_file_ = nullptr;
    HeaderFields header_;
};

}  // namespace velloran::gui
