// The failure box in Chinese: every kind of failure worded with the path or value it names,
// the system's common refusals in Chinese, anything else in a Chinese sentence with its
// English message, and a real run of the exhibit dialog that fails and shows its box.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "exhibit_dialog.hpp"
#include "exhibit_project.hpp"
#include "exhibit_worker.hpp"
#include "failure_texts.hpp"
#include "isolated_settings.hpp"
#include "modal_box.hpp"
#include "support/temp_dir.hpp"
#include "window_test_main.hpp"

using velloran::FileFault;
using velloran::FolderFault;
using velloran::RunFailure;
using velloran::gui::failure_text;
using Kind = velloran::RunFailure::Kind;
using RuleKind = velloran::selection::ExclusionRule::Kind;

// Checks failure_text in three ways: hand-made RunFailure values with the pieces their texts must
// hold, system error numbers compared with a whole sentence, and a dialog run that really fails
// and shows its box. The add_..._rows helpers fill the first table and have to be called from its
// data slot after the columns are declared, because newRow adds to the table being built.
// Declaring RunFailure as a metatype lets a row carry the struct to QFETCH.
Q_DECLARE_METATYPE(RunFailure)

namespace {

// Led by a Chinese character, not by English words.
bool leads_in_chinese(const QString& text) {
    // The emptiness test comes first because at(0) needs a character. A text opening with the
    // quotation mark “ would be turned down too, since punctuation is not of the Han script.
    return !text.isEmpty() && text.at(0).script() == QChar::Script_Han;
}

// One row a kind and its variants: the failure and what its text must hold.
void add_row(const char* name, const RunFailure& failure, const QStringList& named) {
    // The values must be streamed in the order in which the data slot declares its columns,
    // failure and then named.
    QTest::newRow(name) << failure << named;
}

// The cause comes from different places here: the rows for a missing folder and for no free name
// need only kind and folder, while the others carry a FileFault, made from an errno or, where the
// target itself is a directory, by folder().
void add_save_rows() {
    add_row("save: folder missing",
            {.kind = Kind::save_folder_missing, .path = "/p/out/code.docx", .folder = "/p/out"},
            {"无法保存“/p/out/code.docx”", "文件夹“/p/out”不存在"});
    add_row("save: no file made in a read-only folder",
            {.kind = Kind::save_cannot_create,
             .path = "/x/code.docx",
             .folder = "/x",
             .file_fault = FileFault::from_errno(EROFS)},
            {"无法保存“/x/code.docx”", "“/x”", "所在的文件系统只读（Read-only file system）"});
    add_row("save: no free temporary name",
            {.kind = Kind::save_no_free_name, .path = "/p/code.docx", .folder = "/p"},
            {"“/p/code.docx”", "“/p”", "临时文件名"});
    add_row("save: the target is a folder",
            {.kind = Kind::save_cannot_write,
             .path = "/p/code.docx",
             .file_fault = FileFault::folder()},
            {"无法保存“/p/code.docx”", "文件夹"});
    add_row("save: not permitted",
            {.kind = Kind::save_cannot_write,
             .path = "/p/code.docx",
             .file_fault = FileFault::from_errno(EPERM)},
            {"“/p/code.docx”", "操作不被允许（Operation not permitted）"});
}

void add_source_rows() {
    add_row("source: cannot open",
            {.kind = Kind::source_cannot_open,
             .path = "/p/a.c",
             .file_fault = FileFault::from_errno(EACCES)},
            {"无法打开源文件“/p/a.c”", "没有访问权限（Permission denied）"});
    // This fault is not made from an errno, so the row asks for Chinese words alone, without a
    // system message in brackets.
    add_row("source: cannot read",
            {.kind = Kind::source_cannot_read,
             .path = "/p/a.c",
             .file_fault = FileFault::not_regular_file()},
            {"无法读取源文件“/p/a.c”", "不是普通文件"});
    add_row("source: changed", {.kind = Kind::source_changed, .path = "/p/big.c"},
            {"“/p/big.c”", "改动"});
    // Line and column are different numbers, so a text that swapped them would say “第 41 行” and
    // miss the piece “第 3 行”. The reason is expected in English, just as it was given.
    add_row("source: not UTF-8",
            {.kind = Kind::source_not_utf8,
             .path = "/p/a.c",
             .line = 3,
             .column = 41,
             .reason = "byte that never occurs in UTF-8"},
            {"源文件“/p/a.c”", "UTF-8", "第 3 行", "41", "byte that never occurs in UTF-8"});
}

void add_project_rows() {
    add_row("project folder missing",
            {.kind = Kind::project_folder,
             .path = "/p/none",
             .folder_fault = FolderFault{.kind = FolderFault::Kind::missing}},
            {"项目目录“/p/none”不存在"});
    // For a folder the errno sits in FolderFault::error and not in a FileFault. The row asks only
    // for the Chinese words for EACCES.
    add_row("project folder unreachable",
            {.kind = Kind::project_folder,
             .path = "/p/locked",
             .folder_fault = FolderFault{.kind = FolderFault::Kind::unreachable, .error = EACCES}},
            {"“/p/locked”", "无法访问", "没有访问权限"});
    // The path is optional for this kind: with one the text must name the file, and the next row
    // shows that it must also read well without.
    add_row("out of memory on a file", {.kind = Kind::out_of_memory, .path = "/p/big.c"},
            {"“/p/big.c”", "内存不足"});
    add_row("out of memory", {.kind = Kind::out_of_memory}, {"内存不足"});
    // The English message has to come through untouched, its own quotation marks included; only
    // the sentence around it is Chinese.
    add_row("document layer",
            {.kind = Kind::document_failed, .message = "\"/t.docx\" is not a Word document"},
            {"Word 文档", "\"/t.docx\" is not a Word document"});
    add_row("anything else", {.kind = Kind::other, .message = "cannot set up git's ignore rules"},
            {"运行未能完成", "cannot set up git's ignore rules"});
}

void add_configuration_rows() {
    const std::string file = "/p/.velloran.json";
    add_row("configuration: cannot read",
            {.kind = Kind::config_cannot_read,
             .path = file,
             .file_fault = FileFault::from_errno(EBUSY)},
            {"无法读取配置文件“/p/.velloran.json”", "文件正被占用"});
    add_row("configuration: not UTF-8",
            {.kind = Kind::config_not_utf8, .path = file, .line = 2, .column = 7, .reason = "x"},
            {"配置文件“/p/.velloran.json”", "UTF-8", "第 2 行第 7 列"});
    add_row("configuration: not JSON",
            {.kind = Kind::config_not_json,
             .path = file,
             .line = 1,
             .column = 12,
             .reason = "unexpected end of input"},
            {"“/p/.velloran.json”", "JSON", "第 1 行第 12 列", "unexpected end of input"});
    add_row("configuration: number too large",
            {.kind = Kind::config_number_too_large, .path = file, .value = "1e400"},
            {"“/p/.velloran.json”", "1e400"});
    // The number is the depth, worded as “100 层”, while line and column tell the place. 100 and
    // 106 differ, so one cannot stand in for the other.
    add_row("configuration: nested too deep",
            {.kind = Kind::config_nested_too_deep,
             .path = file,
             .line = 1,
             .column = 106,
             .number = 100},
            {"“/p/.velloran.json”", "100 层", "第 1 行第 106 列"});
    add_row("configuration: not an object",
            {.kind = Kind::config_not_an_object, .path = file, .value = "an array"},
            {"“/p/.velloran.json”", "JSON 对象", "an array"});
    // For this key the text must also say what was expected, a number (“数字”). The row after it
    // uses a key without such knowledge and asks only for the file and the key.
    add_row("configuration: wrong value",
            {.kind = Kind::config_wrong_value,
             .path = file,
             .key = "lines_to_extract",
             .value = "the text 'many'"},
            {"“/p/.velloran.json”", "“lines_to_extract”", "数字", "the text 'many'"});
    add_row("configuration: wrong value of a key it does not know",
            {.kind = Kind::config_wrong_value, .path = file, .key = "other", .value = "x"},
            {"“/p/.velloran.json”", "“other”"});
    // The number is shown as given, with no offset added: 2 must come out as “第 2 项”, so code that
    // builds this failure has to pass the position in the form the reader should see.
    add_row("configuration: wrong entry",
            {.kind = Kind::config_wrong_entry,
             .path = file,
             .key = "ignore",
             .value = "the number 3",
             .number = 2},
            {"“/p/.velloran.json”", "“ignore”", "第 2 项", "the number 3"});
    // Two paths are in play: path is the configuration file and folder is the missing source
    // folder. In the project_folder rows the missing folder stands in path instead.
    add_row("configuration: source folder missing",
            {.kind = Kind::config_source_folder,
             .path = file,
             .folder = "/p/src",
             .key = "source_root",
             .folder_fault = FolderFault{.kind = FolderFault::Kind::missing}},
            {"“/p/.velloran.json”", "source_root", "“/p/src”不存在"});
}

void add_exhibit_rows() {
    add_row("no source lines", {.kind = Kind::no_source_lines, .path = "/p"},
            {"“/p”", "没有找到源代码行", "识别的语言", "默认不含"});
    add_row("first file missing", {.kind = Kind::first_file_missing, .path = "src/app.c"},
            {"无法把“src/app.c”放在最前", "没有这个文件"});
    add_row("first file no source file", {.kind = Kind::first_file_not_source, .path = "a.txt"},
            {"“a.txt”", "不是项目的源文件"});
    // A file that was left out is worded by the rule that did it, so each of the three rules used
    // here has a row. This one must also mention keeping the test files, the way to get such a
    // file in.
    add_row("first file a test",
            {.kind = Kind::first_file_left_out,
             .path = "tests/x.py",
             .rule = velloran::selection::ExclusionRule{.kind = RuleKind::test}},
            {"无法把“tests/x.py”放在最前", "“测试”规则", "保留测试文件"});
    // The file is given relative to the project but the folder as a full path, and the text must
    // show each in the form it was given.
    add_row("first file in a dependency folder",
            {.kind = Kind::first_file_left_out,
             .path = "node_modules/x/index.js",
             .folder = "/p/node_modules",
             .rule = velloran::selection::ExclusionRule{.kind = RuleKind::dependency_folder}},
            {"“node_modules/x/index.js”", "文件夹“/p/node_modules”", "依赖和构建文件夹"});
    // The pattern is quoted as the option that sets it, so "gen.c" has to appear as "--exclude
    // gen.c" and not merely as the file's name.
    add_row("first file left out by a pattern",
            {.kind = Kind::first_file_left_out,
             .path = "gen.c",
             .rule = velloran::selection::ExclusionRule{.kind = RuleKind::user_pattern,
                                                        .pattern = "gen.c"}},
            {"“gen.c”", "--exclude gen.c", "排除模式"});
}

}  // namespace

class FailureTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the settings are already set
    // apart when the last test builds its dialog.
    void initTestCase() { velloran::testing::isolate_user_settings(); }

    void each_failure_is_worded_in_chinese_with_its_values_data() {
        QTest::addColumn<RunFailure>("failure");
        QTest::addColumn<QStringList>("named");
        add_save_rows();
        add_source_rows();
        add_project_rows();
        add_configuration_rows();
        add_exhibit_rows();
    }
    void each_failure_is_worded_in_chinese_with_its_values() {
        QFETCH(RunFailure, failure);
        QFETCH(QStringList, named);
        const QString text = failure_text(failure);
        QVERIFY2(leads_in_chinese(text), qPrintable(text));
        // Each piece is looked for by itself, so neither the order of the pieces nor the words
        // between them are fixed. A failing row prints the whole text.
        for (const QString& piece : named) QVERIFY2(text.contains(piece), qPrintable(text));
    }

    // A kind without words of its own would fall to the generic sentence; every kind up to
    // the last one declared has its own.
    void every_kind_has_its_own_words() {
        const QString generic = failure_text(RunFailure{.message = "English detail"});
        QVERIFY(leads_in_chinese(generic));
        QVERIFY(generic.contains(QStringLiteral("English detail")));
        // The casts suppose that the enumerators run without gaps from other to document_failed. A
        // kind declared after document_failed is checked only once this upper bound is moved to
        // it.
        for (int kind = static_cast<int>(Kind::other) + 1;
             kind <= static_cast<int>(Kind::document_failed); ++kind) {
            const QString text = failure_text(RunFailure{.kind = static_cast<Kind>(kind),
                                                         .path = "/p/named",
                                                         .message = "English detail"});
            QVERIFY2(leads_in_chinese(text), qPrintable(text));
            // Six characters are the length of “运行未能完成”, the opening of the generic sentence, so a
            // kind that falls back to it is caught whatever detail follows.
            QVERIFY2(!text.startsWith(generic.left(6)), qPrintable(text));
        }
    }

    // The words in brackets are the system's English message as Linux gives it. EXDEV stands for
    // errors without Chinese words of their own: it gets the general “系统报告错误” but keeps its
    // message.
    void common_system_errors_lead_in_chinese_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("words");
        QTest::newRow("EROFS") << EROFS << "所在的文件系统只读（Read-only file system）";
        QTest::newRow("EACCES") << EACCES << "没有访问权限（Permission denied）";
        QTest::newRow("EPERM") << EPERM << "操作不被允许（Operation not permitted）";
        QTest::newRow("ENOSPC") << ENOSPC << "磁盘空间不足（No space left on device）";
        QTest::newRow("ENOENT") << ENOENT << "文件或文件夹不存在（No such file or directory）";
        QTest::newRow("EBUSY") << EBUSY << "文件正被占用（Device or resource busy）";
        QTest::newRow("another") << EXDEV << "系统报告错误（Invalid cross-device link）";
    }
    void common_system_errors_lead_in_chinese() {
        QFETCH(int, error);
        QFETCH(QString, words);
        const QString text = failure_text(RunFailure{.kind = Kind::save_cannot_write,
                                                     .path = "/x/code.docx",
                                                     .file_fault = FileFault::from_errno(error)});
        // The whole sentence is compared here, unlike in the table above: ENOSPC must give
        // “无法保存“/x/code.docx”：磁盘空间不足（No space left on device）。”, closing full stop included.
        QCOMPARE(text, QStringLiteral("无法保存“/x/code.docx”：") + words + u'。');
    }

    // A plain standard exception carries no kind, path or value, so its what() text follows the
    // generic sentence as the detail.
    void a_failure_as_thrown_is_worded_by_its_kind() {
        const QString text = failure_text(std::runtime_error("cannot locate the program"));
        QCOMPARE(text, QStringLiteral("运行未能完成。详细信息：cannot locate the program"));
    }

    // A folder where the document should be: the save fails for every user, the superuser
    // too, and the dialog's own making of the output's folder cannot stop it first.
    void a_failed_run_shows_its_chinese_box() {
        const velloran::testing::TempDir dir;
        velloran::testing::write_program(dir, 1, 5);
        const std::string target = dir.make_dir("out.docx");
        const QString project = QString::fromStdString(dir.path().string());
        velloran::gui::ExhibitDialog dialog({.project_dir = project,
                                             .software_name = QStringLiteral("示例软件"),
                                             .software_version = QStringLiteral("V1.0")});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Typed as a bare name, while the box checked below must show the full path of the folder
        // made above: the name is taken to lie inside the project folder.
        dialog.findChild<QLineEdit*>(QStringLiteral("docx_file"))
            ->setText(QStringLiteral("out.docx"));
        // The document alone: nothing written beside the project folder.
        for (const QString& name : {QStringLiteral("write_pdf"), QStringLiteral("write_map")}) {
            dialog.findChild<QCheckBox*>(name)->setChecked(false);
        }

        // The spy is connected before the click, so a run that ends quickly cannot send its signal
        // unseen.
        QSignalSpy finished(&dialog.worker(), &velloran::gui::ExhibitWorker::finished);
        const velloran::testing::ModalBox box = velloran::testing::close_next_box([&] {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("generate")),
                              Qt::LeftButton);
            // A QVERIFY that fails inside the lambda leaves only the lambda; the test function
            // then goes on to the checks of the box. The wait lasts at most 60 seconds and keeps
            // the event loop running.
            QVERIFY(finished.wait(60'000));
        });

        QVERIFY(box.shown);
        QCOMPARE(box.icon, QMessageBox::Critical);
        // A wrong title prints the box's text, which tells what the dialog reported instead.
        QVERIFY2(box.title == QStringLiteral("执行失败"), qPrintable(box.text));
        // In plain text format, characters such as "<" or "&" in a path are shown as they are and
        // not taken as markup.
        QCOMPARE(box.text_format, Qt::PlainText);
        QCOMPARE(box.text, QStringLiteral("无法保存“%1”：这是一个文件夹，不是文件。")
                               .arg(QString::fromStdString(target)));
        // The folder at the target must still be there and hold nothing, so the failed save left
        // no partial document in it.
        QVERIFY(std::filesystem::is_empty(target));
    }
};

VELLORAN_WINDOW_TEST_MAIN(FailureTextsTest)
#include "failure_texts_test.moc"
