// Runs of the exhibit from its dialog, on real projects in temporary folders: the files
// written, the progress, cancelling and closing during a run, failures, the choice of files.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <sstream>
#include <string>

#include "elided_label.hpp"
#include "exhibit/exhibit.hpp"
#include "exhibit_project.hpp"
#include "exhibit_run.hpp"
#include "exhibit_summary.hpp"
#include "exhibit_worker.hpp"
#include "failure_texts.hpp"
#include "held_run.hpp"
#include "progress_panel.hpp"
#include "support/pdf_text.hpp"
#include "window_test_main.hpp"

using velloran::gui::ExhibitWorker;
using velloran::gui::RunProgress;
using velloran::testing::DialogOver;
using velloran::testing::RecordingExhibitDialog;
using velloran::testing::TempDir;
using velloran::testing::write_program;

class ExhibitRunDialogTest : public QObject {
    Q_OBJECT

private slots:
    void run_writes_both_files_and_shows_what_it_made() {
        const TempDir dir;
        write_program(dir, 2, 60);
        DialogOver over(dir);
        RecordingExhibitDialog& dialog = over.dialog;
        QSignalSpy progress(&dialog.worker(), &ExhibitWorker::progressed);
        QVERIFY(dialog.generate_and_wait());

        QCOMPARE(dialog.boxes.size(), 0u);
        QCOMPARE(dialog.worker().ending(), ExhibitWorker::Ending::done);
        QVERIFY(std::filesystem::exists(dir.at("code.docx")));
        QVERIFY(std::filesystem::exists(dir.at("code.pdf")));
        const velloran::exhibit::Exhibit& exhibit = *dialog.worker().exhibit();
        QCOMPARE(exhibit.program_size().lines().code, 180u);
        QCOMPARE(dialog.summary().program_size(), QStringLiteral("180"));
        QVERIFY(dialog.summary().isVisible());

        // Reported from the start of the walk to the last file read.
        QVERIFY(progress.size() >= 2);
        QCOMPARE(progress.first()[0].value<RunProgress>().files, 0u);
        const auto last = progress.last()[0].value<RunProgress>();
        QCOMPARE(last.files, 3u);
        QCOMPARE(last.files_read, 3u);
        QCOMPARE(last.lines_read, 180u);
    }

    // Between the report that ends the walk and the last one, at most one an interval.
    void progress_is_reported_at_most_once_an_interval() {
        const TempDir dir;
        write_program(dir, 50, 3);
        DialogOver over(dir);
        over.dialog.worker().set_progress_interval(std::chrono::hours(1));
        QSignalSpy progress(&over.dialog.worker(), &ExhibitWorker::progressed);
        QVERIFY(over.dialog.generate_and_wait());
        QCOMPARE(progress.size(), 3);
        QCOMPARE(progress[0][0].value<RunProgress>().files, 0u);
        QCOMPARE(progress[1][0].value<RunProgress>().files_read, 0u);
        QCOMPARE(progress[2][0].value<RunProgress>().files_read, 51u);
    }

    // Busy while the walk finds the files, then the files and lines read and the file at hand.
    void progress_panel_follows_the_run() {
        const TempDir dir;
        write_program(dir, 5, 4);
        DialogOver over(dir);
        const velloran::gui::ProgressPanel& panel = over.dialog.progress();
        velloran::testing::HeldRun walking(
            over.dialog.worker(), [](const RunProgress& progress) { return progress.files == 0; });
        velloran::testing::HeldRun reading(over.dialog.worker(), [](const RunProgress& progress) {
            return progress.files_read == 2;
        });
        QSignalSpy finished(&over.dialog.worker(), &ExhibitWorker::finished);
        over.dialog.click(QStringLiteral("generate"));

        walking.wait();
        QCoreApplication::processEvents();
        QCOMPARE(panel.bar()->maximum(), 0);
        QVERIFY(panel.current_file()->full_text().startsWith(QStringLiteral("正在查找源文件：")));
        walking.resume();

        reading.wait();
        QCoreApplication::processEvents();
        QCOMPARE(panel.bar()->maximum(), 6);
        QCOMPARE(panel.bar()->value(), 2);
        QCOMPARE(panel.bar()->format(), QStringLiteral("已读 2 / 6 个文件，8 行"));
        QCOMPARE(panel.current_file()->full_text(), reading.at().current_file);
        QVERIFY(panel.current_file()->full_text().endsWith(QStringLiteral(".c")));
        reading.resume();
        QVERIFY(finished.wait(60'000));
        QCOMPARE(panel.current_file()->full_text(), QStringLiteral("已完成"));
    }

    void enter_in_an_entry_starts_the_run() {
        const TempDir dir;
        write_program(dir, 1, 5);
        DialogOver over(dir);
        QSignalSpy finished(&over.dialog.worker(), &ExhibitWorker::finished);
        QTest::keyClick(over.dialog.findChild<QLineEdit*>(QStringLiteral("exhibit_software_name")),
                        Qt::Key_Return);
        QVERIFY(finished.wait(60'000));
        QCOMPARE(over.dialog.worker().ending(), ExhibitWorker::Ending::done);
    }

    void cancel_part_way_writes_nothing() {
        const TempDir dir;
        write_program(dir, 300, 40);
        const std::string earlier = dir.write("code.docx", "an earlier document");
        DialogOver over(dir);
        RecordingExhibitDialog& dialog = over.dialog;
        velloran::testing::HeldRun held(dialog.worker(), [](const RunProgress& progress) {
            return progress.files_read == 10;
        });
        QSignalSpy finished(&dialog.worker(), &ExhibitWorker::finished);
        dialog.click(QStringLiteral("generate"));
        held.wait();
        // While the run goes, no second one starts and the inputs are out of reach.
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("generate"))->isEnabled());
        QVERIFY(!dialog.fields().project_dir->isEnabled());
        QVERIFY(!dialog.worker().start({}));
        dialog.click(QStringLiteral("exhibit_cancel"));
        held.resume();
        QVERIFY(finished.wait(60'000));

        QCOMPARE(held.at().files, 301u);
        QCOMPARE(dialog.worker().ending(), ExhibitWorker::Ending::cancelled);
        QCOMPARE(dialog.boxes.size(), 0u);
        QCOMPARE(velloran::testing::read_file(earlier), std::string("an earlier document"));
        QVERIFY(!std::filesystem::exists(dir.at("code.pdf")));
        QVERIFY(!dialog.summary().isVisible());
        QCOMPARE(dialog.progress().current_file()->full_text(),
                 QStringLiteral("已取消，未写入任何文件"));
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("generate"))->isEnabled());
    }

    void closing_during_a_run_cancels_it_first_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("关闭") << false;
        QTest::newRow("Escape") << true;
    }

    void closing_during_a_run_cancels_it_first() {
        QFETCH(bool, escape);
        const TempDir dir;
        write_program(dir, 20, 10);
        DialogOver over(dir);
        RecordingExhibitDialog& dialog = over.dialog;
        velloran::testing::HeldRun held(
            dialog.worker(), [](const RunProgress& progress) { return progress.files > 0; });
        QSignalSpy finished(&dialog.worker(), &ExhibitWorker::finished);
        dialog.click(QStringLiteral("generate"));
        held.wait();
        if (escape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.click(QStringLiteral("close"));
        }
        // Open until the run has stopped.
        QVERIFY(dialog.isVisible());
        held.resume();
        QVERIFY(finished.wait(60'000));
        QCOMPARE(dialog.worker().ending(), ExhibitWorker::Ending::cancelled);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!std::filesystem::exists(dir.at("code.docx")));
        QVERIFY(!std::filesystem::exists(dir.at("code.pdf")));
    }

    void failure_shows_its_text_in_chinese_and_writes_nothing() {
        const TempDir dir;
        dir.write("main.c", "int main;\n");
        dir.write(".velloran.json", "{\"lines_to_extract\": \"many\"");
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        QCOMPARE(over.dialog.worker().ending(), ExhibitWorker::Ending::failed);

        std::ostringstream console;
        const velloran::ExtractionOutcome expected =
            velloran::run_exhibit({.request = {.project_root = dir.path().string(),
                                               .software_name = "示例软件",
                                               .software_version = "V1.0",
                                               .output = false}},
                                  console);
        QCOMPARE(expected.status, velloran::ExtractionOutcome::Status::failed);
        QCOMPARE(over.dialog.boxes.size(), 1u);
        QVERIFY(over.dialog.boxes[0].error);
        QCOMPARE(over.dialog.boxes[0].title, QStringLiteral("执行失败"));
        QCOMPARE(over.dialog.boxes[0].text, velloran::gui::failure_text(expected.failure_details));
        QVERIFY(!std::filesystem::exists(dir.at("code.docx")));
        QVERIFY(!std::filesystem::exists(dir.at("code.pdf")));
    }

    void pdf_alone_when_the_word_document_is_unticked() {
        const TempDir dir;
        write_program(dir, 1, 5);
        DialogOver over(dir);
        over.dialog.set_checked(QStringLiteral("write_docx"), false);
        QVERIFY(over.dialog.generate_and_wait());
        QVERIFY(!std::filesystem::exists(dir.at("code.docx")));
        QCOMPARE(velloran::testing::pdf_page_count(dir.at("code.pdf")), 1);
    }

    void include_all_turns_the_selection_off_data() {
        QTest::addColumn<bool>("include_all");
        QTest::addColumn<bool>("smart_select");
        QTest::addColumn<bool>("include_tests");
        QTest::newRow("unticked: the exhibit's exclusions") << false << true << false;
        QTest::newRow("ticked: every file") << true << false << true;
    }

    void include_all_turns_the_selection_off() {
        QFETCH(bool, include_all);
        QFETCH(bool, smart_select);
        QFETCH(bool, include_tests);
        const TempDir dir;
        write_program(dir, 1, 5);
        DialogOver over(dir);
        over.dialog.set_checked(QStringLiteral("include_all"), include_all);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        const auto& selection = over.dialog.worker().exhibit()->info().selection();
        QCOMPARE(selection.smart_select, smart_select);
        QCOMPARE(selection.program_only, smart_select);
        QCOMPARE(selection.include_tests, include_tests);
        QVERIFY(!std::filesystem::exists(dir.at("code.docx")));
        QVERIFY(!std::filesystem::exists(dir.at("code.pdf")));
    }
};

VELLORAN_WINDOW_TEST_MAIN(ExhibitRunDialogTest)
#include "exhibit_run_dialog_test.moc"
