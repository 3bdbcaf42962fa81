// Runs of the exhibit from its dialog, on real projects in temporary folders: the files
// written, the progress, cancelling and closing during a run, failures, the summary and the
// preview of the pages.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "elided_label.hpp"
#include "exhibit/exhibit.hpp"
#include "exhibit_preview.hpp"
#include "exhibit_run.hpp"
#include "exhibit_summary.hpp"
#include "exhibit_worker.hpp"
#include "progress_panel.hpp"
#include "recording_exhibit_dialog.hpp"
#include "support/pdf_text.hpp"
#include "support/temp_dir.hpp"

using velloran::gui::ExhibitWorker;
using velloran::gui::RunProgress;
using velloran::testing::RecordingExhibitDialog;
using velloran::testing::TempDir;

namespace {

// A C program: main.c, then `files` more files of `lines` lines each, Chinese in every line;
// no two files alike, since a copy would go in once.
void write_program(const TempDir& dir, int files, int lines) {
    std::string main_file;
    for (int line = 1; line <= lines; ++line) {
        main_file += "int main_" + std::to_string(line) + " = " + std::to_string(line) +
                     ";  /* 主程序 */\n";
    }
    dir.write("main.c", main_file);
    for (int file = 1; file <= files; ++file) {
        std::string text;
        for (int line = 1; line <= lines; ++line) {
            text += "const char* text_" + std::to_string(file) + "_" + std::to_string(line) +
                    " = \"第 " + std::to_string(line) + " 行\";\n";
        }
        dir.write("src/part_" + std::to_string(file) + ".c", text);
    }
}

QString folder_of(const TempDir& dir) { return QString::fromStdString(dir.path().string()); }

// The dialog over `dir`, with the name and version filled in.
struct DialogOver {
    explicit DialogOver(const TempDir& dir)
        : dialog({.project_dir = folder_of(dir),
                  .software_name = QStringLiteral("示例软件"),
                  .software_version = QStringLiteral("V1.0")}) {}
    RecordingExhibitDialog dialog;
};

QString page_of(const velloran::exhibit::ExhibitLines& lines, std::size_t page) {
    QStringList texts;
    for (std::size_t i = page * 50; i < std::min(lines.lines.size(), (page + 1) * 50); ++i) {
        texts << QString::fromStdString(lines.lines[i].text);
    }
    return texts.join(u'\n');
}

// Holds the run at the first progress report that `stop_at` accepts, on the run's own
// thread, until `resume` is called: the test acts while the run cannot move on.
class HeldRun {
public:
    HeldRun(ExhibitWorker& worker, std::function<bool(const RunProgress&)> stop_at) {
        worker.set_progress_interval(std::chrono::milliseconds(0));
        QObject::connect(
            &worker, &ExhibitWorker::progressed, &worker,
            [this, stop_at](const RunProgress& progress) {
                if (held_ || !stop_at(progress)) return;
                held_ = true;
                at_ = progress;
                reached_.release();
                resume_.acquire();
            },
            Qt::DirectConnection);
    }
    // Waits until the run is held.
    void wait() { reached_.acquire(); }
    void resume() { resume_.release(); }
    RunProgress at() const { return at_; }

private:
    std::atomic<bool> held_ = false;
    RunProgress at_;
    QSemaphore reached_;
    QSemaphore resume_;
};

}  // namespace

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

    void summary_lists_the_runs_warnings_and_the_copies_left_out() {
        const TempDir dir;
        // No font has the emoji: the PDF draws a boxed question mark and the run warns.
        dir.write("main.c", "const char* smile = \"\xF0\x9F\x98\x80\";\n");
        dir.write("src/a.c", "int shared = 1;\n");
        dir.write("src/b.c", "int shared = 1;\n");
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        const velloran::exhibit::Exhibit& exhibit = *over.dialog.worker().exhibit();
        QVERIFY(!exhibit.warnings().empty());
        QStringList expected;
        for (const std::string& warning : exhibit.warnings()) expected << QString::fromStdString(warning);
        QStringList shown;
        auto* list = over.dialog.summary().findChild<QListWidget*>(QStringLiteral("exhibit_warnings"));
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        QCOMPARE(shown, expected);
        const QString selection =
            over.dialog.summary().findChild<QLabel*>(QStringLiteral("exhibit_selection"))->text();
        QVERIFY2(selection.contains(QStringLiteral("src/b.c（与 src/a.c 相同）")), qPrintable(selection));
    }

    void copy_puts_the_program_size_on_the_clipboard() {
        const TempDir dir;
        write_program(dir, 1, 7);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        QApplication::clipboard()->clear();
        over.dialog.click(QStringLiteral("copy_program_size"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("14"));
    }

    void preview_shows_the_pages_of_the_pdf() {
        const TempDir dir;
        write_program(dir, 2, 60);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        const auto& lines = over.dialog.worker().exhibit()->lines();
        const velloran::gui::ExhibitPreview& preview = over.dialog.preview();
        QVERIFY(preview.isVisible());
        QCOMPARE(preview.page_count(), velloran::testing::pdf_page_count(dir.at("code.pdf")));
        QCOMPARE(preview.page_count(), 4);
        QVERIFY(!preview.findChild<QLabel*>(QStringLiteral("page_image"))->pixmap().isNull());
        QCOMPARE(preview.page_text(0), page_of(lines, 0));
        QCOMPARE(preview.page_text(0).count(u'\n'), 49);
        QCOMPARE(preview.page_text(3), page_of(lines, 3));
        QCOMPARE(preview.page_sources(0), QStringList{QStringLiteral("main.c：第 1–50 行")});
        QCOMPARE(preview.page_sources(1),
                 (QStringList{QStringLiteral("main.c：第 51–60 行"),
                              QStringLiteral("src/part_1.c：第 1–40 行")}));
    }

    void preview_pages_through_the_exhibit() {
        const TempDir dir;
        write_program(dir, 2, 60);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        const velloran::gui::ExhibitPreview& preview = over.dialog.preview();
        QCOMPARE(preview.current_page(), 0);
        const struct {
            const char* button;
            int page;
        } steps[] = {{"next_page", 1}, {"next_page", 2}, {"previous_page", 1},
                     {"last_page", 3}, {"next_page", 3}, {"first_page", 0}};
        for (const auto& step : steps) {
            if (auto* button = preview.findChild<QPushButton*>(step.button); button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            QCOMPARE(preview.current_page(), step.page);
        }
    }

    // Enter in the page number goes to the page and starts no run.
    void page_number_entry_goes_to_its_page() {
        const TempDir dir;
        write_program(dir, 2, 60);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        auto* number = over.dialog.preview().findChild<QAbstractSpinBox*>(QStringLiteral("page_number"));
        QCOMPARE(number->text(), QStringLiteral("第 1 / 4 页"));
        QSignalSpy finished(&over.dialog.worker(), &ExhibitWorker::finished);
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("3"));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(over.dialog.preview().current_page(), 2);
        QCOMPARE(number->text(), QStringLiteral("第 3 / 4 页"));
        QVERIFY(!over.dialog.worker().is_running());
        QCOMPARE(finished.size(), 0);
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
        HeldRun held(dialog.worker(), [](const RunProgress& progress) {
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
        HeldRun held(dialog.worker(), [](const RunProgress& progress) { return progress.files > 0; });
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

    void failure_shows_its_own_text_and_writes_nothing() {
        const TempDir dir;
        dir.write("main.c", "int main;\n");
        dir.write(".velloran.json", "{\"lines_to_extract\": \"many\"");
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        QCOMPARE(over.dialog.worker().ending(), ExhibitWorker::Ending::failed);

        std::ostringstream console;
        const velloran::ExtractionOutcome expected = velloran::run_exhibit(
            {.project_root = dir.path().string(), .software_name = "示例软件",
             .software_version = "V1.0", .output = false},
            console);
        QCOMPARE(expected.status, velloran::ExtractionOutcome::Status::failed);
        QCOMPARE(over.dialog.boxes.size(), 1u);
        QVERIFY(over.dialog.boxes[0].error);
        QCOMPARE(over.dialog.boxes[0].title, QStringLiteral("执行失败"));
        QCOMPARE(over.dialog.boxes[0].text, QString::fromStdString(expected.failure));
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

    void include_all_turns_the_selection_off() {
        const TempDir dir;
        write_program(dir, 1, 5);
        DialogOver over(dir);
        over.dialog.set_checked(QStringLiteral("include_all"), true);
        over.dialog.set_checked(QStringLiteral("write_docx"), false);
        over.dialog.set_checked(QStringLiteral("write_pdf"), false);
        QVERIFY(over.dialog.generate_and_wait());
        const auto& selection = over.dialog.worker().exhibit()->settings().selection;
        QVERIFY(!selection.smart_select);
        QVERIFY(selection.include_tests);
        QVERIFY(!std::filesystem::exists(dir.at("code.docx")));
    }

    void a_large_program_gives_its_first_and_last_thirty_pages() {
        const TempDir dir;
        write_program(dir, 40, 100);
        DialogOver over(dir);
        over.dialog.set_checked(QStringLiteral("write_docx"), false);
        over.dialog.set_checked(QStringLiteral("write_pdf"), false);
        QVERIFY(over.dialog.generate_and_wait());
        const auto& lines = over.dialog.worker().exhibit()->lines();
        QCOMPARE(over.dialog.preview().page_count(), 60);
        QCOMPARE(over.dialog.preview().page_text(59), page_of(lines, 59));
        auto* pages = over.dialog.summary().findChild<QLabel*>(QStringLiteral("exhibit_pages"));
        QCOMPARE(pages->text(),
                 QStringLiteral("共 60 页：前 30 页为打印行 1–1500，后 30 页为打印行 2601–4100"));
    }
};

QTEST_MAIN(ExhibitRunDialogTest)
#include "exhibit_run_dialog_test.moc"
