// Qt's own texts in the window are Chinese once start-up installs Qt's translations, and the
// save chooser opens in the project folder that was entered and names folders in Chinese.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "main_window.hpp"
#include "next_modal.hpp"
#include "support/temp_dir.hpp"
#include "translations.hpp"
#include "window_test_main.hpp"

namespace {

// Makes ask_output_file callable from the tests, which open the real chooser without going through
// a button of the window.
class PlainWindow : public velloran::gui::MainWindow {
public:
    using velloran::gui::MainWindow::ask_output_file;
    using velloran::gui::MainWindow::MainWindow;
};

}  // namespace

class ChineseTextsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test. If it fails, the tests below are not run,
    // since their Chinese texts depend on the translations.
    void initTestCase() {
        QVERIFY(velloran::gui::install_chinese_qt_translations(*QCoreApplication::instance()));
    }

    void standard_buttons_are_chinese() {
        // The box is built but not shown: its button has its text as soon as it is made.
        QMessageBox box(QMessageBox::Information, QStringLiteral("成功"), QStringLiteral("x"),
                        QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }

    // Covers the start folder and the Cancel button in one opening of the chooser.
    void save_chooser_opens_in_the_project_folder_with_chinese_buttons() {
        const velloran::testing::TempDir project;
        QMainWindow root;
        PlainWindow window(root);
        root.show();
        // The two blanks in front are on purpose. The folder expected below has none, so the entry
        // must be trimmed before the chooser opens on it.
        root.findChild<QLineEdit*>(QStringLiteral("project_dir"))
            ->setText(QStringLiteral("  ") + QString::fromStdString(project.path().string()));
        QString folder;
        QString cancel_text;
        // The first function opens the chooser, the second looks at it while it is open. What it
        // reads is kept in the variables outside, because the dialog is not at hand afterwards.
        const bool shown = velloran::testing::inspect_next_modal(
            [&] { window.ask_output_file(); },
            [&](QWidget& shown_dialog) {
                auto& dialog = dynamic_cast<QFileDialog&>(shown_dialog);
                folder = dialog.directory().absolutePath();
                const auto* buttons = dialog.findChild<QDialogButtonBox*>();
                // Without a button box the text stays empty, and the comparison after the chooser
                // closes fails instead of a null pointer being followed.
                if (buttons != nullptr) cancel_text = buttons->button(QDialogButtonBox::Cancel)->text();
            });
        QVERIFY(shown);
        QCOMPARE(folder, QString::fromStdString(project.path().string()));
        QCOMPARE(cancel_text, QStringLiteral("取消"));
    }

    void save_chooser_types_folders_in_chinese() {
        const velloran::testing::TempDir project;
        // Only there to create src, which makes it the single row of the project's listing.
        project.write("src/main.c", "int main;\n");
        QMainWindow root;
        PlainWindow window(root);
        root.show();
        root.findChild<QLineEdit*>(QStringLiteral("project_dir"))
            ->setText(QString::fromStdString(project.path().string()));
        QString folder_type;
        const bool shown = velloran::testing::inspect_next_modal(
            [&] { window.ask_output_file(); },
            [&](QWidget& shown_dialog) {
                auto& dialog = dynamic_cast<QFileDialog&>(shown_dialog);
                // The type column is read from the tree view, which is the view of the detail
                // mode.
                dialog.setViewMode(QFileDialog::Detail);
                auto* details = dialog.findChild<QTreeView*>();
                // A failed check in here leaves the lambda only. folder_type then stays empty.
                QVERIFY(details != nullptr);
                // The folder's listing arrives from Qt's own reading thread.
                QTRY_COMPARE(details->model()->rowCount(details->rootIndex()), 1);
                const QModelIndex src = details->model()->index(0, 0, details->rootIndex());
                // Column 2 of Qt's file system model is the type, after the name and the size.
                folder_type = src.siblingAtColumn(2).data().toString();
            });
        QVERIFY(shown);
        QCOMPARE(folder_type, QStringLiteral("文件夹"));
    }
};

VELLORAN_WINDOW_TEST_MAIN(ChineseTextsTest)
#include "chinese_texts_test.moc"
