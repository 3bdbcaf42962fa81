// What the rules left out, as the exhibit dialog lists it after a run, and the two ways back
// from the results to the next run: a left-out path put back in, a file shown left out.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "exhibit_preview.hpp"
#include "exhibit_project.hpp"
#include "exhibit_summary.hpp"
#include "isolated_settings.hpp"
#include "window_test_main.hpp"

using velloran::testing::DialogOver;
using velloran::testing::RecordingExhibitDialog;
using velloran::testing::TempDir;

namespace {

// The program, a test beside it, a folder of tests, a lock file and a dependency.
void write_project(const TempDir& dir) {
    dir.write("main.c", "int main() { return 0; }\n");
    dir.write("src/util.c", "int util = 1;\n");
    dir.write("src/app_test.go", "package src\nfunc TestApp() {}\n");
    dir.write("tests/test_app.py", "def test_app(): pass\n");
    dir.write("package-lock.json", "{\"lock\": 1}\n");
    dir.write("node_modules/lib/index.js", "let dep = 1;\n");
}

QTreeWidget* excluded_rows(const RecordingExhibitDialog& dialog) {
    return dialog.summary().findChild<QTreeWidget*>(QStringLiteral("excluded_list"));
}

// Each row as "path：reason".
QStringList excluded_items(const RecordingExhibitDialog& dialog) {
    QStringList items;
    const QTreeWidget* rows = excluded_rows(dialog);
    for (int i = 0; i < rows->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = rows->topLevelItem(i);
        items << row->text(0) + QStringLiteral("：") + row->text(1);
    }
    return items;
}

QStringList list_items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

QListWidget* included_anyway(const RecordingExhibitDialog& dialog) {
    return dialog.findChild<QListWidget*>(QStringLiteral("include_anyway"));
}

// The first page's source files, without their roles and lines.
QStringList first_page_files(const RecordingExhibitDialog& dialog) {
    QStringList files;
    for (const QString& source : dialog.preview().page_sources(0)) {
        files << source.left(source.indexOf(QStringLiteral("（")));
    }
    return files;
}

void choose_row(QTreeWidget& rows, const QString& path) {
    const QList<QTreeWidgetItem*> found = rows.findItems(path, Qt::MatchExactly, 0);
    QCOMPARE(found.size(), 1);
    rows.setCurrentItem(found.front());
}

}  // namespace

class ExhibitPutBackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { velloran::testing::isolate_user_settings(); }

    void the_list_shows_each_left_out_path_with_its_rule() {
        const TempDir dir;
        write_project(dir);
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        QCOMPARE(excluded_items(over.dialog),
                 (QStringList{QStringLiteral("node_modules/：依赖和构建文件夹"),
                              QStringLiteral("package-lock.json：锁文件"),
                              QStringLiteral("src/app_test.go：测试"),
                              QStringLiteral("tests/：测试")}));
    }

    // By keyboard: the row chosen with the arrow keys, Enter puts it back.
    void a_test_put_back_goes_in_on_the_next_run() {
        const TempDir dir;
        write_project(dir);
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        QVERIFY(!first_page_files(over.dialog).contains(QStringLiteral("src/app_test.go")));
        QTreeWidget* rows = excluded_rows(over.dialog);
        choose_row(*rows, QStringLiteral("src/app_test.go"));
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Return);
        QCOMPARE(list_items(*included_anyway(over.dialog)),
                 QStringList{QStringLiteral("src/app_test.go")});

        QVERIFY(over.dialog.generate_and_wait());
        QVERIFY2(first_page_files(over.dialog).contains(QStringLiteral("src/app_test.go")),
                 qPrintable(first_page_files(over.dialog).join(u',')));
        QCOMPARE(excluded_items(over.dialog),
                 (QStringList{QStringLiteral("node_modules/：依赖和构建文件夹"),
                              QStringLiteral("package-lock.json：锁文件"),
                              QStringLiteral("tests/：测试")}));
    }

    void a_folder_put_back_and_removed_again_stays_out() {
        const TempDir dir;
        write_project(dir);
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        choose_row(*excluded_rows(over.dialog), QStringLiteral("tests/"));
        over.dialog.click(QStringLiteral("put_back"));
        QListWidget* forced = included_anyway(over.dialog);
        QCOMPARE(list_items(*forced), QStringList{QStringLiteral("tests/")});
        forced->setCurrentRow(0);
        over.dialog.click(QStringLiteral("include_anyway_remove"));
        QCOMPARE(forced->count(), 0);

        QVERIFY(over.dialog.generate_and_wait());
        QVERIFY(excluded_items(over.dialog).contains(QStringLiteral("tests/：测试")));
        QVERIFY(!first_page_files(over.dialog).contains(QStringLiteral("tests/test_app.py")));
    }

    void a_source_file_excluded_from_the_preview_stays_out_on_the_next_run() {
        const TempDir dir;
        write_project(dir);
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        auto* sources = over.dialog.preview().findChild<QListWidget*>(QStringLiteral("page_sources"));
        const int util = static_cast<int>(first_page_files(over.dialog).indexOf(QStringLiteral("src/util.c")));
        QVERIFY(util >= 0);
        sources->setCurrentRow(util);
        over.dialog.click(QStringLiteral("exclude_source"));
        auto* exclude = over.dialog.findChild<QPlainTextEdit*>(QStringLiteral("exclude_patterns"));
        QCOMPARE(exclude->toPlainText(), QStringLiteral("/src/util.c"));

        QVERIFY(over.dialog.generate_and_wait());
        QCOMPARE(first_page_files(over.dialog), QStringList{QStringLiteral("main.c")});
        QVERIFY(excluded_items(over.dialog).contains(QStringLiteral("src/util.c：--exclude /src/util.c")));
    }
};

VELLORAN_WINDOW_TEST_MAIN(ExhibitPutBackTest)
#include "exhibit_put_back_test.moc"
