// The start button's two refusals and the reading of the line limit.
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <string>

#include "console_capture.hpp"
#include "recording_window.hpp"
#include "support/temp_dir.hpp"
#include "typing.hpp"

using velloran::testing::ConsoleCapture;
using velloran::testing::TempDir;
using velloran::testing::WindowUnderTest;

class ExtractionRefusalsTest : public QObject {
    Q_OBJECT

private slots:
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
        const ConsoleCapture console;

        under_test.click(QStringLiteral("start_extract"));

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
        QTest::newRow("plain") << "3000" << "3000.0";
        QTest::newRow("blanks around") << "  3000  " << "3000.0";
        QTest::newRow("ideographic blanks around") << "\u30003000\u3000" << "3000.0";
        QTest::newRow("no-break and em spaces around") << "\u00a03000\u2003" << "3000.0";
        QTest::newRow("plus sign") << "+3000" << "3000.0";
        QTest::newRow("leading zero") << "03000" << "3000.0";
        QTest::newRow("underscore between digits") << "3_000" << "3000.0";
        QTest::newRow("several single underscores") << "1_2_3" << "123.0";
        QTest::newRow("full-width digits") << "３０００" << "3000.0";
        QTest::newRow("full-width digits, underscore") << "３_０００" << "3000.0";
        QTest::newRow("Arabic-Indic digits") << "٣٠٠٠" << "3000.0";
        QTest::newRow("zero") << "0" << "0.0";
        QTest::newRow("negative") << "-5" << "-5.0";
        QTest::newRow("largest magnitude a double holds")
            << "1" + QString(308, u'0') << "1e+308";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("decimal point") << "3000.0" << "";
        QTest::newRow("exponent") << "3e3" << "";
        QTest::newRow("hexadecimal") << "0x10" << "";
        QTest::newRow("inner blank") << "1 000" << "";
        QTest::newRow("inner ideographic blank") << "1\u3000000" << "";
        QTest::newRow("double underscore") << "3__000" << "";
        QTest::newRow("leading underscore") << "_3000" << "";
        QTest::newRow("trailing underscore") << "3000_" << "";
        QTest::newRow("underscore after sign") << "+_3000" << "";
        QTest::newRow("two signs") << "+-3" << "";
        QTest::newRow("sign alone") << "-" << "";
        QTest::newRow("letters after digits") << "3000abc" << "";
        QTest::newRow("full-width plus sign") << "＋3000" << "";
        QTest::newRow("superscript digit") << "²" << "";
        QTest::newRow("Roman numeral") << "Ⅻ" << "";
        QTest::newRow("Chinese numerals") << "三千" << "";
        QTest::newRow("infinity") << "inf" << "";
        QTest::newRow("not a number") << "nan" << "";
        QTest::newRow("beyond a double") << QString(309, u'9') << "";
        QTest::newRow("far beyond a double") << "-1" + QString(400, u'0') << "";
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

        under_test.click(QStringLiteral("start_extract"));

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
            QVERIFY2(console.text().starts_with(plan), console.text().c_str());
            QVERIFY(written);
        }
    }
};

QTEST_MAIN(ExtractionRefusalsTest)
#include "extraction_refusals_test.moc"
