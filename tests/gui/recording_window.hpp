#pragma once

#include <QMainWindow>
#include <QString>

#include <vector>

#include "main_window.hpp"

namespace velloran::testing {

// A message box the window would have shown.
struct ShownBox {
    bool error = false;  // an error box, else an information box
    QString title;
    QString text;
};

// The real window, whose message boxes and choosers are recorded and answered instead of
// shown.
class RecordingWindow : public gui::MainWindow {
    Q_OBJECT

public:
    using gui::MainWindow::MainWindow;

    std::vector<ShownBox> boxes;
    // What the choosers answer; empty is a cancelled chooser.
    QString project_answer;
    QString output_answer;
    int project_questions = 0;
    int output_questions = 0;

protected:
    void show_error(const QString& title, const QString& text) override;
    void show_information(const QString& title, const QString& text) override;
    QString ask_project_directory() override;
    QString ask_output_file() override;
};

// The window as start-up builds it, shown on the screen, with its boxes recorded.
struct WindowUnderTest {
    WindowUnderTest();

    // The named widget of the window, or nullptr.
    template <typename Widget>
    Widget* find(const QString& name) const {
        return root.findChild<Widget*>(name);
    }
    // Clicks the named button.
    void click(const QString& button) const;
    // Clicks the start button and, when that started a run, waits until the run has ended
    // and its box was shown.
    void start_and_wait() const;

    QMainWindow root;
    RecordingWindow window{root};
};

}  // namespace velloran::testing
