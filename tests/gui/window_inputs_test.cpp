// The inputs of the window: initial values, keyboard traversal and the two choosers.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "recording_window.hpp"
#include "window_test_main.hpp"

using velloran::testing::WindowUnderTest;

// Each test builds a window of its own, so typed text, chooser answers and question counts do not
// carry over from one row to the next.
class WindowInputsTest : public QObject {
    Q_OBJECT

private slots:
    // Two entries start filled, the line count with 3000 and the output file with code.docx; the
    // other three start empty.
    void entries_start_with_their_initial_values_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("project_dir") << "project_dir" << "";
        QTest::newRow("extract_lines") << "extract_lines" << "3000";
        QTest::newRow("output_file") << "output_file" << "code.docx";
        QTest::newRow("software_name") << "software_name" << "";
        QTest::newRow("software_version") << "software_version" << "";
    }
    void entries_start_with_their_initial_values() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const WindowUnderTest under_test;
        const auto* entry = under_test.find<QLineEdit>(name);
        // find() gives nullptr for an unknown name, so the check has to come before the entry is
        // read.
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->text(), text);
        QVERIFY(!entry->isReadOnly());
    }

    void check_boxes_start_unticked_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("enabled_header") << "enabled_header";
        QTest::newRow("enabled_page_number") << "enabled_page_number";
    }
    void check_boxes_start_unticked() {
        QFETCH(QString, name);
        const WindowUnderTest under_test;
        const auto* box = under_test.find<QCheckBox>(name);
        QVERIFY(box != nullptr);
        QVERIFY(!box->isChecked());
    }

    void tab_walks_the_widgets_in_the_order_of_the_table() {
        WindowUnderTest under_test;
        // Keyboard focus belongs to the active window: until activation has gone through,
        // focusWidget() may be null and the next line would read through it.
        under_test.root.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&under_test.root));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("project_dir"));

        // The list starts with the widget focused at the beginning, so ten presses give eleven
        // names: the ten widgets of the cycle and then project_dir again, which shows that the
        // walk wraps round.
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int press = 0; press < 10; ++press) {
            // The key goes to whichever widget has the focus now, so each press continues from
            // where the one before it ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"project_dir", "choose_project", "extract_lines",
                                       "output_file", "choose_output", "enabled_header",
                                       "software_name", "software_version",
                                       "enabled_page_number", "start_extract", "project_dir"}));
    }

    // No default button: Enter in a filled-in form starts nothing.
    void enter_in_an_entry_presses_no_button() {
        WindowUnderTest under_test;
        auto* directory = under_test.find<QLineEdit>(QStringLiteral("project_dir"));
        QTest::keyClicks(directory, QStringLiteral("/nowhere"));
        // Return and the keypad's Enter are two different keys in Qt, so both are tried, each in
        // another entry.
        QTest::keyClick(directory, Qt::Key_Return);
        QTest::keyClick(under_test.find<QLineEdit>(QStringLiteral("extract_lines")),
                        Qt::Key_Enter);
        QVERIFY(under_test.window.boxes.empty());
        // A default button would take Enter from anywhere in the window, so none of the buttons
        // may be marked as one.
        for (const QPushButton* button : under_test.root.findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
        }
    }

    // An empty typed column means that the field is left as the window built it; an empty answer
    // is a cancelled chooser.
    void choosers_replace_their_field_unless_cancelled_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("directory chosen") << "choose_project" << "project_dir" << ""
                                          << "/home/user/app" << "/home/user/app";
        // The chosen path holds Chinese characters and has to reach the field unchanged.
        QTest::newRow("directory replaces typed text")
            << "choose_project" << "project_dir" << "old" << "/srv/新项目" << "/srv/新项目";
        QTest::newRow("directory chooser cancelled")
            << "choose_project" << "project_dir" << "typed/dir" << "" << "typed/dir";
        QTest::newRow("directory chooser cancelled on empty field")
            << "choose_project" << "project_dir" << "" << "" << "";
        QTest::newRow("output chosen") << "choose_output" << "output_file" << ""
                                       << "/home/user/out.docx" << "/home/user/out.docx";
        // Nothing was typed and nothing chosen, so the expected text is the entry's initial
        // code.docx and not an empty string.
        QTest::newRow("output chooser cancelled")
            << "choose_output" << "output_file" << "" << "" << "code.docx";
        QTest::newRow("output chooser cancelled after typing")
            << "choose_output" << "output_file" << "mine.docx" << "" << "mine.docx";
    }
    void choosers_replace_their_field_unless_cancelled() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        WindowUnderTest under_test;
        auto* entry = under_test.find<QLineEdit>(field);
        if (!typed.isEmpty()) {
            // The output entry starts with code.docx and keyClicks() adds to what is there, so
            // without clearing, mine.docx would be joined to the old name.
            entry->clear();
            QTest::keyClicks(entry, typed);
        }
        // Both choosers get the same answer, so the text alone would not tell which of them was
        // asked; the question counts below do.
        under_test.window.project_answer = answer;
        under_test.window.output_answer = answer;

        under_test.click(button);

        QCOMPARE(entry->text(), expected);
        const bool directory = button == QStringLiteral("choose_project");
        // Exactly one question is expected, from the chooser that belongs to the button:
        // choose_project gives 1 and 0, choose_output 0 and 1.
        QCOMPARE(under_test.window.project_questions, directory ? 1 : 0);
        QCOMPARE(under_test.window.output_questions, directory ? 0 : 1);
        // Neither choosing nor cancelling brings up a message box.
        QVERIFY(under_test.window.boxes.empty());
    }
};

VELLORAN_WINDOW_TEST_MAIN(WindowInputsTest)
#include "window_inputs_test.moc"
