// The real message boxes of the window, as the program shows them.
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "main_window.hpp"
#include "modal_box.hpp"
#include "window_test_main.hpp"

using velloran::testing::close_next_box;
using velloran::testing::ModalBox;

namespace {

// The window with its box hooks callable from outside and nothing replaced.
class PlainWindow : public velloran::gui::MainWindow {
public:
    using velloran::gui::MainWindow::MainWindow;
    using velloran::gui::MainWindow::show_error;
    using velloran::gui::MainWindow::show_information;
};

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void boxes_show_title_and_text_unchanged_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("success") << false << "成功" << "提取完成！\n文件已保存：\ncode.docx";
        QTest::newRow("refusal") << true << "错误" << "提取行数必须是数字";
        QTest::newRow("failure that looks like markup")
            << true << "执行失败" << "cannot open /tmp/<b>bold</b>.c: <i>no</i> such file";
        QTest::newRow("failure with an ampersand entity")
            << true << "执行失败" << "cannot write /home/a&amp;b/code.docx";
    }
    void boxes_show_title_and_text_unchanged() {
        QFETCH(bool, error);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QMainWindow root;
        PlainWindow window(root);
        root.show();

        const ModalBox box = close_next_box([&] {
            if (error) {
                window.show_error(title, text);
            } else {
                window.show_information(title, text);
            }
        });

        QVERIFY(box.shown);
        QCOMPARE(box.icon, error ? QMessageBox::Critical : QMessageBox::Information);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
        QCOMPARE(box.text_format, Qt::PlainText);
        QCOMPARE(box.buttons, 1);
    }

    void start_button_of_the_real_window_shows_a_real_box() {
        QMainWindow root;
        velloran::gui::MainWindow window(root);
        root.show();
        auto* start = root.findChild<QPushButton*>(QStringLiteral("start_extract"));

        const ModalBox box = close_next_box([&] { QTest::mouseClick(start, Qt::LeftButton); });

        QVERIFY(box.shown);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("错误"));
        QCOMPARE(box.text, QStringLiteral("请选择项目目录"));
        // Closing the box leaves the window ready, its fields as they were.
        QCOMPARE(root.findChild<QLineEdit*>(QStringLiteral("extract_lines"))->text(),
                 QStringLiteral("3000"));
        QVERIFY(root.isEnabled());
    }
};

VELLORAN_WINDOW_TEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
