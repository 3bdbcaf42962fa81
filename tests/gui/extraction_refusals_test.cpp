// The start button's two refusals and the reading of the line limit.
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <string>

#include "console_capture.hpp"
#include "recording_window.hpp"
#include "support/temp_dir.hpp"
#include "typing.hpp"
#include "window_test_main.hpp"

using velloran::testing::ConsoleCapture;
using velloran::testing::TempDir;
using velloran::testing::WindowUnderTest;

// Each test fills the window's line edits, presses the start button and then looks at the recorded
// boxes, the captured console text and, where a run may follow, the project folder. The data slots
// supply rows that Qt Test hands to the slot of the same name without the _data ending, and each
// row gets a window of its own. A refused row must leave the console empty, while an accepted one
// must print its plan line and write code.docx.
class ExtractionRefusalsTest : public QObject {
    Q_OBJECT

private slots:
    // Two rows have both fields wrong, "both empty" and the ideographic blanks with "abc". Both
    // expect the directory text, which fixes the order: the directory is judged before the limit.
    void only_the_first_refusal_is_shown_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("text");
        QTest::newRow("both empty") << "" << "" << "请选择项目目录";
        QTest::newRow("directory of blanks") << "   " << "3000" << "请选择项目目录";
        QTest::newRow("directory of ideographic blanks, limit not a number")
            << "\u3000\u3000" << "abc" << "请选择项目目录";
        QTest::newRow("directory of tabs and no-break spaces")
            << "\t\u00a0" << "3000" << "请选择项目目录";
        QTest::newRow("limit empty") << "some/project" << "" << "提取行数必须是数字";
        QTest::newRow("limit of blanks") << "some/project" << "\u3000 " << "提取行数必须是数字";
        QTest::newRow("limit not a number") << "some/project" << "abc" << "提取行数必须是数字";
    }
    void only_the_first_refusal_is_shown() {
        QFETCH(QString, directory);
        QFETCH(QString, limit);
        QFETCH(QString, text);
        WindowUnderTest under_test;
        velloran::testing::commit_text(*under_test.find<QLineEdit>("project_dir"), directory);
        velloran::testing::commit_text(*under_test.find<QLineEdit>("extract_lines"), limit);
        // Capturing starts once the fields are filled, so the empty text expected below is about
        // the click and not about the typing.
        const ConsoleCapture console;

        under_test.click(QStringLiteral("start_extract"));

        // A failed QCOMPARE leaves the test function, so boxes[0] is not read below when no box
        // was recorded.
        QCOMPARE(under_test.window.boxes.size(), std::size_t{1});
        QVERIFY(under_test.window.boxes[0].error);
        QCOMPARE(under_test.window.boxes[0].title, QStringLiteral("错误"));
        QCOMPARE(under_test.window.boxes[0].text, text);
        QCOMPARE(console.text(), std::string());
        // The fields keep what was typed.
        QCOMPARE(under_test.find<QLineEdit>("project_dir")->text(), directory);
        QCOMPARE(under_test.find<QLineEdit>("extract_lines")->text(), limit);
    }

    // An accepted limit reaches the run, whose plan line shows it; a refused one stops
    // before anything is read or written.
    void limit_is_read_as_a_whole_number_data() {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("plan_form");  // empty: refused
        // The rule itself is tested in the front ends' shared unit; these two rows show that
        // the window applies it.
        QTest::newRow("full-width digits") << "３０００" << "3000.0";
        // The typed and the shown form differ: full-width 3000 is accepted and shown as "3000.0",
        // yet "3000.0" typed into the field is refused.
        QTest::newRow("decimal point") << "3000.0" << "";
    }
    void limit_is_read_as_a_whole_number() {
        QFETCH(QString, limit);
        QFETCH(QString, plan_form);
        const TempDir project;
        project.write("main.c", "int main(void) {\n    return 0;\n}\n");
        WindowUnderTest under_test;
        QTest::keyClicks(under_test.find<QLineEdit>("project_dir"),
                         QString::fromStdString(project.path().string()));
        velloran::testing::commit_text(*under_test.find<QLineEdit>("extract_lines"), limit);
        const ConsoleCapture console;

        under_test.start_and_wait();

        QCOMPARE(under_test.window.boxes.size(), std::size_t{1});
        const auto& box = under_test.window.boxes[0];
        const bool written = std::filesystem::exists(project.path() / "code.docx");
        if (plan_form.isEmpty()) {
            QVERIFY(box.error);
            QCOMPARE(box.title, QStringLiteral("错误"));
            QCOMPARE(box.text, QStringLiteral("提取行数必须是数字"));
            QCOMPARE(console.text(), std::string());
            QVERIFY(!written);
        } else {
            QVERIFY(!box.error);
            QCOMPARE(box.title, QStringLiteral("成功"));
            const std::string plan = "I'm going to extract " + plan_form.toStdString() +
                                     " lines from " + project.path().string() + ".\n";
            // Only the beginning is compared, so the run may print more after its plan line.
            QVERIFY2(console.text().starts_with(plan), console.text().c_str());
            QVERIFY(written);
        }
    }
};

VELLORAN_WINDOW_TEST_MAIN(ExtractionRefusalsTest)
#include "extraction_refusals_test.moc"
