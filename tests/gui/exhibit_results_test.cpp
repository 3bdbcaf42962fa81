// What the exhibit dialog shows after a run: the summary and the preview of the pages.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <string>

#include "exhibit/exhibit.hpp"
#include "exhibit_preview.hpp"
#include "exhibit_project.hpp"
#include "exhibit_summary.hpp"
#include "page_view.hpp"
#include "exhibit_worker.hpp"
#include "support/pdf_text.hpp"

using velloran::gui::ExhibitWorker;
using velloran::testing::DialogOver;
using velloran::testing::page_of;
using velloran::testing::TempDir;
using velloran::testing::write_program;

class ExhibitResultsTest : public QObject {
    Q_OBJECT

private slots:
    void summary_lists_the_runs_warnings_and_the_copies_left_out() {
        const TempDir dir;
        // No font has the private-use character: the PDF draws a boxed question mark and the
        // run warns.
        dir.write("main.c", "const char* mark = \"\xF3\xB0\x80\x80\";\n");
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

    void selection_section_shows_what_the_rules_left_out_and_what_was_converted() {
        const TempDir dir;
        dir.write("main.c", "int main(void) { return 0; }\n");
        dir.write("node_modules/x/index.js", "module.exports = 1;\n");
        dir.write("tests/test_a.py", "def test_a():\n    assert True\n");
        // "你好世界" in GB18030.
        dir.write("gbk.c", "const char* s = \"\xc4\xe3\xba\xc3\xca\xc0\xbd\xe7\";\n");
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        const QString selection =
            over.dialog.summary().findChild<QLabel*>(QStringLiteral("exhibit_selection"))->text();
        for (const QString& part : {QStringLiteral("按规则排除 2 个文件或文件夹："),
                                    QStringLiteral("测试：1 个"),
                                    QStringLiteral("依赖和构建文件夹：1 个"),
                                    QStringLiteral("gbk.c（GB18030）")}) {
            QVERIFY2(selection.contains(part), qPrintable(selection));
        }
    }

    void summary_gives_the_order_the_entry_and_the_roles_on_the_pages() {
        const TempDir dir;
        dir.write("static/site.css", "body { margin: 0; }\n");
        dir.write("app/views.py", "def index():\n    return 1\n");
        dir.write("run.py", "import app\nif __name__ == \"__main__\":\n    app.run()\n");
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        const auto text = [&](const char* name) {
            return over.dialog.summary().findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("first_file"), QStringLiteral("run.py（按内容识别出的程序入口）"));
        QVERIFY2(text("exhibit_order").startsWith(QStringLiteral("程序顺序")),
                 qPrintable(text("exhibit_order")));
        QCOMPARE(text("page_roles"), QStringLiteral("第 1 页：程序逻辑 2 个文件，样式 1 个文件"));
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
        QCOMPARE(preview.page_sources(0),
                 QStringList{QStringLiteral("main.c（程序逻辑）：第 1–50 行")});
        QCOMPARE(preview.page_sources(1),
                 (QStringList{QStringLiteral("main.c（程序逻辑）：第 51–60 行"),
                              QStringLiteral("src/part_1.c（程序逻辑）：第 1–40 行")}));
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

    void fit_shows_the_whole_page_and_real_size_scrolls() {
        const TempDir dir;
        write_program(dir, 1, 10);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        const auto* view = over.dialog.preview().findChild<velloran::gui::PageView*>();
        auto* fit = over.dialog.preview().findChild<QPushButton*>(QStringLiteral("fit_page"));
        QVERIFY(fit->isChecked());
        const auto* page = over.dialog.preview().findChild<QLabel*>(QStringLiteral("page_image"));
        const auto fits = [&] {
            const QSize shown = page->pixmap().deviceIndependentSize().toSize();
            return shown.width() <= view->viewport()->width() &&
                   shown.height() <= view->viewport()->height();
        };
        QVERIFY(fits());
        QTest::mouseClick(fit, Qt::LeftButton);
        QCOMPARE(view->scale(), view->logicalDpiX() / 72.0);
        QTest::mouseClick(fit, Qt::LeftButton);
        QVERIFY(fits());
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

    void a_large_program_gives_its_first_and_last_thirty_pages() {
        const TempDir dir;
        write_program(dir, 40, 100);
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        const auto& lines = over.dialog.worker().exhibit()->lines();
        QCOMPARE(over.dialog.preview().page_count(), 60);
        QCOMPARE(over.dialog.summary().findChild<QLabel*>(QStringLiteral("written_files"))->text(),
                 QStringLiteral("未保存文件（只预览）"));
        QCOMPARE(over.dialog.preview().page_text(59), page_of(lines, 59));
        auto* pages = over.dialog.summary().findChild<QLabel*>(QStringLiteral("exhibit_pages"));
        QCOMPARE(pages->text(),
                 QStringLiteral("共 60 页：前 30 页为打印行 1–1500，后 30 页为打印行 2601–4100"));
    }
};

QTEST_MAIN(ExhibitResultsTest)
#include "exhibit_results_test.moc"
