// The window's compiled Chinese texts: found in the program's resources, installed at start
// as the tests install them, and shown in place of the English sources with their values in
// place; Qt's own file choosers name folders in Chinese too.
#include <QAction>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

#include "console_capture.hpp"
#include "qt_own_texts.hpp"
#include "recording_window.hpp"
#include "support/temp_dir.hpp"
#include "typing.hpp"
#include "window_test_main.hpp"

using velloran::testing::ConsoleCapture;
using velloran::testing::TempDir;
using velloran::testing::WindowUnderTest;

// The lookups here need no translator of their own: prepare_window_test installed the window's
// translations on the application before the first test ran.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void compiled_translation_is_in_the_resources() {
        QTranslator translator;
        // Loading from the resource path fails when the compiled file was not built into the test
        // program, whatever lies on the disk.
        QVERIFY(translator.load(QStringLiteral(":/i18n/velloran_zh_CN.qm")));
        QCOMPARE(translator.language(), QStringLiteral("zh_CN"));
    }

    // Looked up as the window's code looks them up: by context and English source.
    void sources_come_out_in_chinese_data() {
        // The columns follow the lookup: context and source are the key, values fill the numbered
        // markers in order, and shown is the finished text.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("shown");
        QTest::newRow("menu title") << "MenuTexts" << "File" << QStringList{} << "文件";
        QTest::newRow("failure box title")
            << "velloran::gui::MainWindow" << "Run failed" << QStringList{} << "执行失败";
        QTest::newRow("warning with its values")
            << "WarningTexts" << "%1: no font shows %2; it appears as a question mark in a box"
            << QStringList{"code.pdf", "U+23CF ⏏"}
            << "code.pdf：没有字体能显示 U+23CF ⏏，它显示为方框中的问号";
        QTest::newRow("failure with a path")
            << "FailureTexts" << "Out of memory while working on %1: the run could not finish."
            << QStringList{"“src/a.c”"} << "处理“src/a.c”时内存不足，运行未能完成。";
    }

    void sources_come_out_in_chinese() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QStringList, values);
        QFETCH(QString, shown);
        // When no translation is found, translate() hands back the source, so a missing entry
        // shows up below as English text.
        QString text = QCoreApplication::translate(qPrintable(context), qPrintable(source));
        // Each arg() fills the lowest-numbered marker still left, so the order of values counts:
        // in the warning row code.pdf goes to %1, then the character to %2.
        for (const QString& value : values) text = text.arg(value);
        QCOMPARE(text, shown);
    }

    void window_shows_its_menus_and_failure_box_in_chinese() {
        const TempDir temp;
        // The temporary folder exists but its child is never created, which makes the run fail on
        // a path known in advance.
        const QString missing = QString::fromStdString((temp.path() / "missing").string());
        WindowUnderTest under_test;
        QStringList titles;
        for (QAction* menu : under_test.root.menuBar()->actions()) titles << menu->text();
        // The order is compared too: the file menu stands before the help menu.
        QCOMPARE(titles, (QStringList{"文件", "帮助"}));

        velloran::testing::commit_text(*under_test.find<QLineEdit>(QStringLiteral("project_dir")),
                                       missing);
        {
            // The inner block ends the capture as soon as the run is over, before the checks
            // below.
            const ConsoleCapture console;
            under_test.start_and_wait();
        }
        QCOMPARE(under_test.window.boxes.size(), std::size_t{1});
        QCOMPARE(under_test.window.boxes[0].title, QStringLiteral("执行失败"));
        // The marker stands in the expected text too and is filled with the same path, so the box
        // has to name the folder exactly as typed.
        QCOMPARE(under_test.window.boxes[0].text,
                 QStringLiteral("项目目录“%1”不存在。").arg(missing));
    }

    // Qt's own translations lack these; the window's file holds them under Qt's contexts.
    void qt_file_types_are_chinese() {
        // An untranslated text comes back equal to its source, so being different is the proof of
        // a translation; the source doubles as the failure message.
        for (const velloran::gui::QtOwnText& text : velloran::gui::qt_file_type_texts()) {
            const QString translated = QCoreApplication::translate(
                text.context, text.text.source, text.text.disambiguation);
            QVERIFY2(translated != QLatin1String(text.text.source), text.text.source);
        }
        // The file info has to point to a folder that exists, since the type text is chosen by
        // what is found on the disk.
        const TempDir folder;
        const QFileInfo info(QString::fromStdString(folder.path().string()));
        QCOMPARE(QFileIconProvider().type(info), QStringLiteral("文件夹"));
    }
};

VELLORAN_WINDOW_TEST_MAIN(TranslationsTest)
#include "translations_test.moc"
