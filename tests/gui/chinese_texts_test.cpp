// Qt's own texts in the window are Chinese once start-up installs Qt's translations, and the
// save chooser opens in the project folder that was entered.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "main_window.hpp"
#include "support/temp_dir.hpp"
#include "translations.hpp"

namespace {

class PlainWindow : public velloran::gui::MainWindow {
public:
    using velloran::gui::MainWindow::ask_output_file;
    using velloran::gui::MainWindow::MainWindow;
};

// Runs `open`, which shows a modal dialog of type Dialog; `inspect` sees the dialog from
// inside its own event loop, which is then left by rejecting the dialog.
template <typename Dialog>
bool inspect_next_dialog(const std::function<void()>& open,
                         const std::function<void(Dialog&)>& inspect) {
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || seen) return;
        seen = true;
        inspect(*dialog);
        dialog->reject();
    });
    poll.start(0);
    open();
    poll.stop();
    return seen;
}

}  // namespace

class ChineseTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(velloran::gui::install_chinese_qt_translations(*QCoreApplication::instance()));
    }

    void standard_buttons_are_chinese() {
        QMessageBox box(QMessageBox::Information, QStringLiteral("成功"), QStringLiteral("x"),
                        QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }

    void save_chooser_opens_in_the_project_folder_with_chinese_buttons() {
        const velloran::testing::TempDir project;
        QMainWindow root;
        PlainWindow window(root);
        root.show();
        root.findChild<QLineEdit*>(QStringLiteral("project_dir"))
            ->setText(QStringLiteral("  ") + QString::fromStdString(project.path().string()));
        QString folder;
        QString cancel_text;
        const bool shown = inspect_next_dialog<QFileDialog>(
            [&] { window.ask_output_file(); },
            [&](QFileDialog& dialog) {
                folder = dialog.directory().absolutePath();
                const auto* buttons = dialog.findChild<QDialogButtonBox*>();
                if (buttons != nullptr) cancel_text = buttons->button(QDialogButtonBox::Cancel)->text();
            });
        QVERIFY(shown);
        QCOMPARE(folder, QString::fromStdString(project.path().string()));
        QCOMPARE(cancel_text, QStringLiteral("取消"));
    }
};

QTEST_MAIN(ChineseTextsTest)
#include "chinese_texts_test.moc"
