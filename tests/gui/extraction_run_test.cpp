// Runs started from the window on real projects in temporary folders: the document written
// and the box that reports it, or the failure in Chinese.
#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <exception>
#include <filesystem>
#include <string>

#include "console_capture.hpp"
#include "failure_texts.hpp"
#include "project.hpp"
#include "recording_window.hpp"
#include "support/temp_dir.hpp"
#include "testing/docx_package.hpp"
#include "typing.hpp"
#include "window_test_main.hpp"

using velloran::testing::ConsoleCapture;
using velloran::testing::DocxPackage;
using velloran::testing::TempDir;
using velloran::testing::WindowUnderTest;

namespace {

// Each test builds a project in a temporary folder, types settings into a window, starts the run,
// waits for it and then compares the recorded box and, after a success, the parts read back from
// the written docx. The helpers turn paths into field text, fill a field by its object name and
// list the texts of five fields, so that a test can show that a run leaves them as typed. Expected
// failure texts are not spelled out: failure_of makes the same run directly through
// velloran::Project and words what it throws.
QString text_of(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Where a test row's "@" stands for a folder outside the project.
QString placed(QString text, const TempDir& elsewhere) {
    // The text arrives by value, so the replacement works on a copy and the row's own value stays
    // as it was. Text without "@" comes back unchanged.
    return text.replace(u'@', text_of(elsewhere.path()));
}

void type_into(const WindowUnderTest& under_test, const char* name, const QString& text) {
    velloran::testing::commit_text(*under_test.find<QLineEdit>(QString::fromLatin1(name)), text);
}

// The order of the names is fixed, so two lists taken before and after a run can be compared
// whole. The check boxes are not covered.
QStringList field_texts(const WindowUnderTest& under_test) {
    QStringList texts;
    for (const char* name : {"project_dir", "extract_lines", "output_file", "software_name",
                             "software_version"}) {
        texts << under_test.find<QLineEdit>(QString::fromLatin1(name))->text();
    }
    return texts;
}

// The failure that the same run, made without the window, ends in, as the window words it.
QString failure_of(const std::string& directory, const std::string& output) {
    const ConsoleCapture console;
    try {
        // The constructor stands inside the try as well, so a failure it throws is worded in the
        // same way as one from run().
        velloran::Project project({.request = {.project_root = directory, .output_file = output}});
        project.run();
    } catch (const std::exception& failure) {
        return velloran::gui::failure_text(failure);
    }
    // An empty text means that the run succeeded; the caller checks for it before comparing.
    return {};
}

}  // namespace

class ExtractionRunTest : public QObject {
    Q_OBJECT

private slots:
    void success_box_shows_the_output_name_as_typed_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");  // "@" is the folder outside the project
        QTest::newRow("initial name, written into the project") << "code.docx" << "code.docx"
                                                               << "code.docx";
        QTest::newRow("blanks around the name") << "\u3000 out.docx  " << "out.docx"
                                                << "out.docx";
        QTest::newRow("folder inside the project") << "docs/代码.docx" << "docs/代码.docx"
                                                   << "docs/代码.docx";
        QTest::newRow("full path elsewhere") << "@/exhibit.docx" << "@/exhibit.docx"
                                             << "@/exhibit.docx";
    }
    void success_box_shows_the_output_name_as_typed() {
        QFETCH(QString, output);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        const TempDir project, elsewhere;
        project.write("src/main.c", "// entry\nint main(void) {\n\n    return 0;\n}\n");
        project.write("tools/build.py", "# build step\nprint('built')\n");
        // Made beforehand for the row that writes to docs/代码.docx, since a missing output folder
        // is a failure, as the row with no/such/folder further down expects.
        project.make_dir("docs");
        WindowUnderTest under_test;
        type_into(under_test, "project_dir", text_of(project.path()));
        type_into(under_test, "output_file", placed(output, elsewhere));
        // Read back from the fields and not from the row, so the fields the test never touches are
        // compared with their initial texts too.
        const QStringList typed = field_texts(under_test);
        const ConsoleCapture console;

        under_test.start_and_wait();

        QCOMPARE(under_test.window.boxes.size(), std::size_t{1});
        const auto& box = under_test.window.boxes[0];
        QVERIFY(!box.error);
        QCOMPARE(box.title, QStringLiteral("成功"));
        QCOMPARE(box.text, QStringLiteral("提取完成！\n文件已保存：\n") + placed(shown, elsewhere));
        // Two line breaks give three pieces, the two fixed lines and the name, so the name has to
        // stay on one line.
        QCOMPARE(box.text.split(u'\n').size(), 3);

        // A leading "@" marks a full path outside the project; anything else is taken below the
        // project folder, so "code.docx" is looked for at the project's path followed by
        // /code.docx.
        const std::filesystem::path document =
            written.startsWith(u'@') ? placed(written, elsewhere).toStdString()
                                     : (project.path() / written.toStdString()).string();
        QVERIFY2(std::filesystem::exists(document), document.c_str());
        const std::string body = DocxPackage::read(document).bytes("word/document.xml");
        QVERIFY(body.find("int main(void) {") != std::string::npos);
        QVERIFY(body.find("print('built')") != std::string::npos);
        // "build step" stands only in the Python comment, so its absence shows that the comment
        // was left out while the code line below it was kept.
        QVERIFY(body.find("build step") == std::string::npos);
        QVERIFY(console.text().find("The extraction is done.") != std::string::npos);
        QCOMPARE(field_texts(under_test), typed);
    }

    // The four rows are all the combinations of the two boxes. The name follows the header box
    // alone, while the page field needs both, so a ticked page number without the header gives
    // neither.
    void header_settings_reach_the_document_data() {
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("page_number");
        QTest::addColumn<bool>("name_in_header");
        QTest::addColumn<bool>("page_field");
        QTest::newRow("header with page number") << true << true << true << true;
        QTest::newRow("header without page number") << true << false << true << false;
        QTest::newRow("page number alone gives nothing") << false << true << false << false;
        QTest::newRow("neither") << false << false << false << false;
    }
    void header_settings_reach_the_document() {
        QFETCH(bool, header);
        QFETCH(bool, page_number);
        QFETCH(bool, name_in_header);
        QFETCH(bool, page_field);
        const TempDir project;
        project.write("app.go", "package main\n");
        WindowUnderTest under_test;
        type_into(under_test, "project_dir", text_of(project.path()));
        type_into(under_test, "software_name", QStringLiteral("  星河文档系统 "));
        type_into(under_test, "software_version", QStringLiteral("\u3000V2.1"));
        under_test.find<QCheckBox>("enabled_header")->setChecked(header);
        under_test.find<QCheckBox>("enabled_page_number")->setChecked(page_number);
        const ConsoleCapture console;

        under_test.start_and_wait();

        QCOMPARE(under_test.window.boxes.size(), std::size_t{1});
        QCOMPARE(under_test.window.boxes[0].title, QStringLiteral("成功"));
        const std::string header_xml =
            DocxPackage::read(project.path() / "code.docx").bytes("word/header1.xml");
        QCOMPARE(header_xml.find("星河文档系统") != std::string::npos, name_in_header);
        // The name was typed with two blanks in front. Finding it with a blank before it would
        // mean that they had reached the header.
        QCOMPARE(header_xml.find(" 星河文档系统") != std::string::npos, false);
        QCOMPARE(header_xml.find("V2.1") != std::string::npos, name_in_header);
        // The field instruction is looked for as the whole text of an element, so PAGE inside a
        // longer word does not count.
        QCOMPARE(header_xml.find(">PAGE<") != std::string::npos, page_field);
    }

    void failure_box_shows_the_failure_in_chinese_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("folder");  // the project folder below the temporary one
        QTest::addColumn<QString>("output");
        QTest::newRow("project folder missing") << "" << QByteArray() << "missing"
                                                << "code.docx";
        // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, so this source fails to decode on
        // its second line whatever surrounds them.
        QTest::newRow("source not UTF-8") << "a.c" << QByteArray("int x;\n\xff\xfe\n") << ""
                                          << "code.docx";
        QTest::newRow("output folder missing") << "a.c" << QByteArray("int x;\n") << ""
                                               << "no/such/folder/out.docx";
        QTest::newRow("configuration not JSON")
            << ".velloran.json" << QByteArray("{\"ignore\": [") << "" << "code.docx";
        QTest::newRow("output name empty names the project folder")
            << "a.c" << QByteArray("int x;\n") << "" << "";
    }
    void failure_box_shows_the_failure_in_chinese() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, folder);
        QFETCH(QString, output);
        const TempDir temp;
        if (!file.isEmpty()) temp.write(file.toStdString(), bytes.toStdString());
        // With an empty folder the path append adds just a separator, so the project is the
        // temporary folder itself. With "missing" the path names a subfolder that nobody makes.
        const std::string directory = (temp.path() / folder.toStdString()).string();
        WindowUnderTest under_test;
        type_into(under_test, "project_dir", QString::fromStdString(directory));
        type_into(under_test, "output_file", output);
        const QStringList typed = field_texts(under_test);
        {
            // The capture lives in this inner block, so it has ended before failure_of opens one
            // of its own.
            const ConsoleCapture console;
            under_test.start_and_wait();
        }

        QCOMPARE(under_test.window.boxes.size(), std::size_t{1});
        const auto& box = under_test.window.boxes[0];
        QVERIFY(box.error);
        QCOMPARE(box.title, QStringLiteral("执行失败"));
        // The comparison run comes after the window's, on the same folder and with the same
        // directory string, so paths named in the two texts can match exactly.
        const QString expected = failure_of(directory, output.toStdString());
        QVERIFY(!expected.isEmpty());
        QCOMPARE(box.text, expected);
        QCOMPARE(field_texts(under_test), typed);
    }

    void each_press_makes_a_fresh_run() {
        const TempDir project;
        project.write("one.c", "int one;\n");
        WindowUnderTest under_test;
        type_into(under_test, "project_dir", text_of(project.path()));
        const ConsoleCapture console;
        under_test.start_and_wait();
        project.write("two.c", "int two;\n");
        under_test.start_and_wait();

        // The boxes of both runs collect in one window, so the second run's box is at index 1.
        QCOMPARE(under_test.window.boxes.size(), std::size_t{2});
        QCOMPARE(under_test.window.boxes[1].title, QStringLiteral("成功"));
        const std::string body =
            DocxPackage::read(project.path() / "code.docx").bytes("word/document.xml");
        // Equal first and last positions mean that the line does not stand in the document twice:
        // the second run replaced the first document and did not add to it.
        QCOMPARE(body.find("int one;"), body.rfind("int one;"));
        QVERIFY(body.find("int two;") != std::string::npos);
    }
};

VELLORAN_WINDOW_TEST_MAIN(ExtractionRunTest)
#include "extraction_run_test.moc"
