// The window while its run goes on a thread of its own: held at the run's first line of
// output, the window answers, refuses a second run, and shows the box only at the end; closed
// or destroyed meanwhile, it waits for the run and shows nothing.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "exhibit_dialog.hpp"
#include "held_console.hpp"
#include "recording_window.hpp"
#include "run_worker.hpp"
#include "support/temp_dir.hpp"
#include "testing/docx_package.hpp"
#include "typing.hpp"
#include "window_test_main.hpp"

using velloran::testing::DocxPackage;
using velloran::testing::HeldConsole;
using velloran::testing::TempDir;
using velloran::testing::WindowUnderTest;

namespace {

// A project of one source file, typed into the window's folder entry.
struct ProjectInWindow {
    ProjectInWindow() {
        project.write("main.c", "int main(void) {\n    return 0;\n}\n");
        velloran::testing::commit_text(*under_test->find<QLineEdit>("project_dir"),
                                       QString::fromStdString(project.path().string()));
    }

    QPushButton& start() const { return *under_test->find<QPushButton>("start_extract"); }
    QAction& exhibit_entry() const { return *under_test->root.findChild<QAction*>("open_exhibit"); }
    std::filesystem::path document() const { return project.path() / "code.docx"; }
    bool document_holds_the_source() const {
        return std::filesystem::exists(document()) &&
               DocxPackage::read(document()).bytes("word/document.xml").find("int main(void) {") !=
                   std::string::npos;
    }

    TempDir project;
    std::optional<WindowUnderTest> under_test{std::in_place};
};

}  // namespace

class RunInBackgroundTest : public QObject {
    Q_OBJECT

private slots:
    void window_answers_while_the_run_goes() {
        ProjectInWindow in_window;
        WindowUnderTest& under_test = *in_window.under_test;
        HeldConsole console;

        under_test.click(QStringLiteral("start_extract"));
        QVERIFY(console.wait());

        // Held on its own thread: the event loop runs timers, and a second run cannot start.
        bool fired = false;
        QTimer::singleShot(0, [&] { fired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 5000);
        QVERIFY(under_test.window.worker().is_running());
        QVERIFY(!in_window.start().isEnabled());
        under_test.click(QStringLiteral("start_extract"));
        QVERIFY(!in_window.exhibit_entry().isEnabled());
        in_window.exhibit_entry().trigger();
        QVERIFY(under_test.root.findChild<velloran::gui::ExhibitDialog*>() == nullptr);
        QVERIFY(under_test.window.boxes.empty());
        // What is typed now belongs to the next run; the box names the file of this one.
        velloran::testing::commit_text(*under_test.find<QLineEdit>("output_file"),
                                       QStringLiteral("later.docx"));

        QSignalSpy finished(&under_test.window.worker(), &velloran::gui::RunWorker::finished);
        console.resume();
        QVERIFY(finished.wait(60'000));

        QCOMPARE(under_test.window.boxes.size(), std::size_t{1});
        QVERIFY(!under_test.window.boxes[0].error);
        QCOMPARE(under_test.window.boxes[0].title, QStringLiteral("成功"));
        QCOMPARE(under_test.window.boxes[0].text,
                 QStringLiteral("提取完成！\n文件已保存：\ncode.docx"));
        QVERIFY(in_window.start().isEnabled());
        QVERIFY(in_window.exhibit_entry().isEnabled());
        QVERIFY(in_window.document_holds_the_source());
        // One run, one plan line.
        const std::string printed = console.text();
        QVERIFY2(printed.starts_with("I'm going to extract"), printed.c_str());
        QCOMPARE(printed.find("I'm going to extract", 1), std::string::npos);
    }

    void window_closed_during_the_run_shows_no_box() {
        ProjectInWindow in_window;
        WindowUnderTest& under_test = *in_window.under_test;
        HeldConsole console;
        under_test.click(QStringLiteral("start_extract"));
        QVERIFY(console.wait());

        QVERIFY(under_test.root.close());
        QSignalSpy finished(&under_test.window.worker(), &velloran::gui::RunWorker::finished);
        console.resume();
        QVERIFY(finished.wait(60'000));

        QVERIFY(under_test.window.boxes.empty());
        QVERIFY(in_window.document_holds_the_source());
    }

    // The window goes while the run is held; the run is let go from another thread only
    // later, so the window's end has to wait for it.
    void window_destroyed_during_the_run_waits_for_it() {
        ProjectInWindow in_window;
        HeldConsole console;
        in_window.under_test->click(QStringLiteral("start_extract"));
        QVERIFY(console.wait());

        std::thread resume_later([&console] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            console.resume();
        });
        in_window.under_test.reset();
        resume_later.join();

        QVERIFY(in_window.document_holds_the_source());
    }
};

VELLORAN_WINDOW_TEST_MAIN(RunInBackgroundTest)
#include "run_in_background_test.moc"
