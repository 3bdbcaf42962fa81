#include "recording_window.hpp"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "run_worker.hpp"

namespace velloran::testing {

void RecordingWindow::show_error(const QString& title, const QString& text) {
    boxes.push_back({true, title, text});
}

void RecordingWindow::show_information(const QString& title, const QString& text) {
    boxes.push_back({false, title, text});
}

QString RecordingWindow::ask_project_directory() {
    ++project_questions;
    return project_answer;
}

QString RecordingWindow::ask_output_file() {
    ++output_questions;
    return output_answer;
}

WindowUnderTest::WindowUnderTest() {
    root.show();
    // Offscreen windows are exposed at once; a real screen may take a round trip.
    if (!QTest::qWaitForWindowExposed(&root)) qFatal("the window never appeared");
}

void WindowUnderTest::click(const QString& button) const {
    auto* widget = find<QPushButton>(button);
    if (widget == nullptr) qFatal("no button named %s", qPrintable(button));
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The window connects its own handler to `finished` before the spy does, so the box is
// there when the spy hears of it.
void WindowUnderTest::start_and_wait() const {
    QSignalSpy finished(&window.worker(), &gui::RunWorker::finished);
    click(QStringLiteral("start_extract"));
    if (window.worker().is_running() && !finished.wait(60'000)) qFatal("the run never ended");
}

}  // namespace velloran::testing
