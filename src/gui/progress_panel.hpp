#pragma once

#include <QWidget>

#include "run_progress.hpp"

class QProgressBar;
class QPushButton;

namespace velloran::gui {

class ElidedLabel;

// What the exhibit dialog shows while a run goes: a bar of the files read (busy while the
// walk is still finding them), the files and lines read so far, the file being read with its
// path shortened in the middle, and "取消".
class ProgressPanel : public QWidget {
    Q_OBJECT

public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    // Back to the start of a run: busy, no file yet, "取消" enabled.
    void start();
    void show_progress(const RunProgress& progress);
    // After "取消", until the run has stopped.
    void show_cancelling();
    // No run: an empty bar, `note` on how the last one ended, "取消" disabled.
    void stop(const QString& note);

    QProgressBar* bar() const noexcept { return bar_; }
    ElidedLabel* current_file() const noexcept { return current_file_; }

signals:
    void cancel_requested();

private:
    QProgressBar* bar_;
    ElidedLabel* current_file_;
    QPushButton* cancel_;
    // Reports still on their way once "取消" is pressed are not shown.
    bool cancelling_ = false;
};

}  // namespace velloran::gui
