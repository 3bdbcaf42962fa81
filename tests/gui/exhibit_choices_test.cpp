// The exhibit dialog's choices beyond the project and the files: the owners, the order, the
// choice of files and the page map as they reach the run; where the files go by default; and
// what the dialog remembers of a project folder from one opening to the next.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "exhibit_project.hpp"
#include "exhibit_request.hpp"
#include "exhibit_worker.hpp"
#include "isolated_settings.hpp"
#include "next_modal.hpp"
#include "support/pdf_text.hpp"
#include "window_test_main.hpp"

using velloran::exhibit::ExhibitOrder;
using velloran::exhibit::ExhibitSettings;
using velloran::gui::ExhibitFields;
using velloran::gui::ExhibitWorker;
using velloran::testing::RecordingExhibitDialog;
using velloran::testing::TempDir;
using velloran::testing::write_program;

namespace {

// fromStdString reads the bytes as UTF-8, which the Chinese folder names in these tests rely on.
QString text_of(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

QStringList listed(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << QString::fromStdString(text);
    return list;
}

// The settings a run would get from the dialog as it stands: the fields are read, then turned into
// settings by the same function the window uses. A refusal ends the whole program with its text,
// because a helper that returns a value cannot use QVERIFY, which returns nothing.
ExhibitSettings settings_of(const RecordingExhibitDialog& dialog) {
    auto settings = velloran::gui::exhibit_settings_for(dialog.fields().read());
    if (const auto* refusal = std::get_if<velloran::gui::Refusal>(&settings)) {
        qFatal("refused: %s", qPrintable(refusal->text));
    }
    return std::get<ExhibitSettings>(std::move(settings));
}

// Every file and folder below `folder`, relative to it, in order.
QStringList tree_of(const std::filesystem::path& folder) {
    QStringList paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        paths << text_of(entry.path().lexically_relative(folder));
    }
    // The order in which a directory is walked is not specified, so two listings can be compared
    // only once sorted.
    paths.sort();
    return paths;
}

// The folder the dialog writes into for the project `project` by default.
std::filesystem::path beside(const TempDir& project) {
    // For a project /tmp/abc this gives /tmp/abc-登记材料, a sibling of the project and not a folder
    // inside it. A path ending in a separator would have an empty filename().
    return project.path().parent_path() / (project.path().filename().string() + "-登记材料");
}

// What the run's settings hold of the dialog's choices.
struct Choices {
    // The initial values are those of a dialog nobody has touched, so that a row below names just
    // what its choice changes. An empty map_file means no page map is written.
    QStringList owners{};
    ExhibitOrder order = ExhibitOrder::program;
    bool smart_select = true;
    bool program_only = true;
    bool include_tests = false;
    bool keep_comments = false;
    QStringList exclude{};
    std::string map_file{};
};

// One change made in the dialog and the settings expected after it.
struct ChoiceRow {
    const char* name;
    // Takes the fields as const and can still change the inputs, since the fields hold pointers to
    // them.
    std::function<void(const ExhibitFields&)> set;
    Choices expected;
};

// Built on the first call and kept, so that the data function and the test see the same rows and
// can refer to one by its index.
const std::vector<ChoiceRow>& choice_rows() {
    // The owners' row mixes full-width and plain semicolons and commas: blanks around a name are
    // trimmed, and the separators left at the end add no empty owner, which makes five names. The
    // last row ticks one box and changes three settings: both exclusions go off and the tests come
    // in.
    static const std::vector<ChoiceRow> rows{
        {"nothing changed: the exhibit's defaults", [](const ExhibitFields&) {}, {}},
        {"one owner", [](const ExhibitFields& f) { f.owners->setText(" 示例科技有限公司 "); },
         {.owners = {"示例科技有限公司"}}},
        {"owners apart by every separator, empty ones dropped",
         [](const ExhibitFields& f) { f.owners->setText("甲公司；乙公司;丙公司，丁公司, 戊 ;；"); },
         {.owners = {"甲公司", "乙公司", "丙公司", "丁公司", "戊"}}},
        {"path order", [](const ExhibitFields& f) { f.order->setCurrentIndex(1); },
         {.order = ExhibitOrder::path}},
        {"tests kept", [](const ExhibitFields& f) { f.include_tests->setChecked(true); },
         {.include_tests = true}},
        {"comments kept", [](const ExhibitFields& f) { f.keep_comments->setChecked(true); },
         {.keep_comments = true}},
        {"patterns one a line",
         [](const ExhibitFields& f) {
             // Four lines give three patterns: the blanks around "*.min.js" are trimmed and the
             // empty line is dropped.
             f.exclude->setPlainText("docs/\n  *.min.js  \n\nvendor/**");
         },
         {.exclude = {"docs/", "*.min.js", "vendor/**"}}},
        {"patterns apart by semicolons and Windows line ends",
         [](const ExhibitFields& f) { f.exclude->setPlainText("docs/; *.min.js;\r\n/build"); },
         {.exclude = {"docs/", "*.min.js", "/build"}}},
        {"page map ticked",
         [](const ExhibitFields& f) {
             // The name counts only together with the tick. The next row sets the same name
             // without it and expects an empty map_file.
             f.write_map->setChecked(true);
             f.map_file->setText(" pages.csv ");
         },
         {.map_file = "pages.csv"}},
        {"page map named but unticked",
         [](const ExhibitFields& f) { f.map_file->setText("pages.csv"); }, {}},
        {"all files: the exclusions off, tests in",
         [](const ExhibitFields& f) { f.include_all->setChecked(true); },
         {.smart_select = false, .program_only = false, .include_tests = true}},
    };
    return rows;
}

// The dialog with its real save choosers at hand.
class ChoosingDialog : public velloran::gui::ExhibitDialog {
public:
    using ExhibitDialog::ask_map_file;
    using ExhibitDialog::ask_save_file;
    using ExhibitDialog::ExhibitDialog;
};

// The folder and the file a save chooser opens on.
QStringList opened_on(const std::function<void()>& open) {
    // Filled while the chooser is open: first its folder, then the full path of the selected file.
    // value(0) gives an empty text when nothing is selected.
    QStringList place;
    const bool shown = velloran::testing::inspect_next_modal(open, [&](QWidget& shown_dialog) {
        const auto& chooser = dynamic_cast<QFileDialog&>(shown_dialog);
        place << chooser.directory().absolutePath() << chooser.selectedFiles().value(0);
    });
    // Ends the program, since there is no place to report and QVERIFY cannot be used in a function
    // that returns a list.
    if (!shown) qFatal("no chooser appeared");
    return place;
}

// The remembered fields' cases: the folder the second dialog is over, the texts it starts with
// and the texts it shows.
enum class SecondFolder { same, same_by_link, other, same_typed_later };

}  // namespace

// Lets the enum be a column of a QtTest data table. The macro has to stand in the global
// namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(SecondFolder)

class ExhibitChoicesTest : public QObject {
    Q_OBJECT

private slots:
    // Has to come before any dialog is built, because the dialogs remember texts between openings
    // and the tests below count on what they find remembered.
    void initTestCase() { velloran::testing::isolate_user_settings(); }

    void each_choice_reaches_the_runs_settings_data() {
        // Only the index goes through QtTest's table; the test looks the row up again in
        // choice_rows().
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < choice_rows().size(); ++i) {
            QTest::newRow(choice_rows()[i].name) << static_cast<int>(i);
        }
    }
    void each_choice_reaches_the_runs_settings() {
        QFETCH(int, row);
        const ChoiceRow& choice = choice_rows()[static_cast<std::size_t>(row)];
        // The folder need not exist: the dialog is only read here and no run is started.
        const RecordingExhibitDialog dialog({.project_dir = QStringLiteral("/srv/项目"),
                                             .software_name = QStringLiteral("示例软件"),
                                             .software_version = QStringLiteral("V1.0")});
        // Applied after the dialog is built, as a user would do it, so each row starts from the
        // defaults.
        choice.set(dialog.fields());
        const ExhibitSettings settings = settings_of(dialog);
        // Refers into settings, which therefore has to stay alive until the last comparison.
        const auto& selection = *settings.request.selection;
        const Choices& expected = choice.expected;
        // Every setting is compared in every row, so a choice that also changes something it
        // should not is caught too.
        QCOMPARE(listed(selection.owners), expected.owners);
        QCOMPARE(settings.order, expected.order);
        QCOMPARE(selection.smart_select, expected.smart_select);
        QCOMPARE(selection.program_only, expected.program_only);
        QCOMPARE(selection.include_tests, expected.include_tests);
        QCOMPARE(selection.keep_comments, expected.keep_comments);
        QCOMPARE(listed(selection.exclude), expected.exclude);
        QCOMPARE(settings.map_file, expected.map_file);
        // What the command line cannot change from the window either.
        QVERIFY(selection.detect_encoding);
        QVERIFY(!selection.list_excluded);
    }

    // The map's name and its chooser button are expected to be enabled even though nobody ticked
    // the page map here.
    void every_input_is_turned_off_and_on() {
        const RecordingExhibitDialog dialog;
        const ExhibitFields& f = dialog.fields();
        const QWidget* inputs[] = {f.owners,  f.write_map,     f.map_file,      f.choose_map,
                                   f.order,   f.exclude,       f.include_tests, f.keep_comments};
        // Off comes first: the inputs then have to be turned on again, and the second round cannot
        // pass merely because they started enabled.
        for (const bool enabled : {false, true}) {
            f.set_enabled(enabled);
            for (const QWidget* input : inputs) {
                // The object's name in the message tells which of the inputs failed.
                QVERIFY2(input->isEnabled() == enabled, qPrintable(input->objectName()));
            }
        }
    }

    // The stem is what the three output files share; the test adds each file's own ending to it.
    void outputs_start_beside_the_project_with_name_and_version_data() {
        QTest::addColumn<QString>("project_dir");
        QTest::addColumn<QString>("software_name");
        QTest::addColumn<QString>("software_version");
        QTest::addColumn<QString>("stem");
        QTest::newRow("a project folder")
            << "/srv/项目" << "示例软件" << "V1.0" << "/srv/项目-登记材料/示例软件_V1.0_";
        // The separator at the end must not count: the folder is still /srv/项目-登记材料, not one named
        // -登记材料 inside the project.
        QTest::newRow("its name ending in a separator")
            << "/srv/项目/" << "示例软件" << "V1.0" << "/srv/项目-登记材料/示例软件_V1.0_";
        // Each of the nine characters becomes one underscore, in the version as well: V1/2 gives
        // V1_2. The separators of the folder part stay as they are.
        QTest::newRow("characters no file name may hold")
            << "/srv/app" << "a\\b/c:d*e?f\"g<h>i|j" << "V1/2"
            << "/srv/app-登记材料/a_b_c_d_e_f_g_h_i_j_V1_2_";
        // The version goes together with its underscore, so the name has no double underscore.
        QTest::newRow("no version yet")
            << "/srv/app" << "示例软件" << "" << "/srv/app-登记材料/示例软件_";
        QTest::newRow("no project folder: bare names, placed in the project folder")
            << "" << "示例软件" << "V1.0" << "示例软件_V1.0_";
    }
    void outputs_start_beside_the_project_with_name_and_version() {
        QFETCH(QString, project_dir);
        QFETCH(QString, software_name);
        QFETCH(QString, software_version);
        QFETCH(QString, stem);
        const RecordingExhibitDialog dialog({.project_dir = project_dir,
                                             .software_name = software_name,
                                             .software_version = software_version});
        const auto request = dialog.fields().read();
        // The expected text goes through the same conversion to the platform's separators; where
        // that is "/", it changes nothing.
        QCOMPARE(request.docx_file, QDir::toNativeSeparators(stem + "源程序.docx"));
        QCOMPARE(request.pdf_file, QDir::toNativeSeparators(stem + "源程序.pdf"));
        // The map's name is filled in although its box is not ticked. Whether a map is written is
        // decided by the tick.
        QCOMPARE(request.map_file, QDir::toNativeSeparators(stem + "页面对照表.csv"));
    }

    void outputs_follow_the_entries_until_the_user_names_a_file() {
        RecordingExhibitDialog dialog({.project_dir = QStringLiteral("/srv/项目"),
                                       .software_name = QStringLiteral("示例软件"),
                                       .software_version = QStringLiteral("V1.0")});
        // Reads the fields anew at each call, so the two comparisons below see the dialog before
        // and after the user names files.
        const auto names = [&] {
            const auto request = dialog.fields().read();
            return QStringList{request.docx_file, request.pdf_file, request.map_file};
        };
        // All three entries that make up the names are changed, so every part of the paths has to
        // follow.
        dialog.type(QStringLiteral("exhibit_software_name"), QStringLiteral("新软件"));
        dialog.type(QStringLiteral("exhibit_software_version"), QStringLiteral("V2.0"));
        dialog.type(QStringLiteral("exhibit_project_dir"), QStringLiteral("/srv/另一个"));
        QCOMPARE(names(), (QStringList{"/srv/另一个-登记材料/新软件_V2.0_源程序.docx",
                                       "/srv/另一个-登记材料/新软件_V2.0_源程序.pdf",
                                       "/srv/另一个-登记材料/新软件_V2.0_页面对照表.csv"}));

        // Typed by the user, or chosen: the file stays; the others go on following.
        dialog.type(QStringLiteral("docx_file"), QStringLiteral("mine.docx"));
        // The answer the chooser gives when choose_map is clicked next, so it has to be set before
        // the click.
        dialog.save_answer = QStringLiteral("/chosen/pages.csv");
        dialog.click(QStringLiteral("choose_map"));
        dialog.type(QStringLiteral("exhibit_software_version"), QStringLiteral("V3.0"));
        // Of the three names only the PDF's moves on to V3.0. The typed one and the chosen one
        // keep their texts, which shows that each field is tracked on its own.
        QCOMPARE(names(), (QStringList{"mine.docx", "/srv/另一个-登记材料/新软件_V3.0_源程序.pdf",
                                       "/chosen/pages.csv"}));
    }

    void save_choosers_open_on_the_entrys_file_data() {
        QTest::addColumn<bool>("folder_made");
        QTest::addColumn<bool>("map");
        QTest::newRow("Word document, before the folder is made") << false << false;
        QTest::newRow("Word document, in the folder made") << true << false;
        QTest::newRow("page map, in the folder made") << true << true;
    }
    // A chooser cannot open in a folder that does not exist yet, so before the first run it opens
    // in the project folder, with the file's name already filled in.
    void save_choosers_open_on_the_entrys_file() {
        QFETCH(bool, folder_made);
        QFETCH(bool, map);
        const TempDir root;
        // Made inside root, so that the folder beside the project also falls inside root and not
        // among unrelated temporary folders.
        const TempDir project(root.path());
        const std::filesystem::path folder = beside(project);
        if (folder_made) std::filesystem::create_directory(folder);
        ChoosingDialog dialog({.project_dir = text_of(project.path()),
                               .software_name = QStringLiteral("示例软件"),
                               .software_version = QStringLiteral("V1.0")});
        dialog.show();
        const QString name = map ? "示例软件_V1.0_页面对照表.csv" : "示例软件_V1.0_源程序.docx";
        // Before the folder is made, the expected file is <project>/示例软件_V1.0_源程序.docx; afterwards
        // the same name is expected in the folder beside the project.
        const QString opened = text_of(folder_made ? folder : project.path());
        QCOMPARE(opened_on([&] { map ? dialog.ask_map_file() : dialog.ask_save_file(false); }),
                 (QStringList{opened, opened + "/" + name}));
    }

    void run_writes_beside_the_project_and_leaves_the_project_alone() {
        const TempDir root;
        const TempDir project(root.path());
        write_program(project, 2, 60);
        // Taken once the program is written, so any later difference comes from the run.
        const QStringList before = tree_of(project.path());
        RecordingExhibitDialog dialog({.project_dir = text_of(project.path()),
                                       .software_name = QStringLiteral("示例软件"),
                                       .software_version = QStringLiteral("V1.0")});
        // The page map is off by default. The Word document and the PDF are on already, which is
        // why three files are expected below.
        dialog.set_checked(QStringLiteral("write_map"), true);
        QVERIFY(dialog.generate_and_wait());

        QCOMPARE(dialog.boxes.size(), 0u);
        QCOMPARE(dialog.worker().ending(), ExhibitWorker::Ending::done);
        // The project must be exactly as before: an output left in it could be picked up as a
        // source by the next run.
        QCOMPARE(tree_of(project.path()), before);
        const std::filesystem::path folder = beside(project);
        // Compares the whole folder, so a leftover working file would fail the test just as a
        // missing output would.
        QCOMPARE(tree_of(folder), (QStringList{"示例软件_V1.0_源程序.docx", "示例软件_V1.0_源程序.pdf",
                                               "示例软件_V1.0_页面对照表.csv"}));
        // Four pages belong to the program written above with 2 and 60; change the numbers
        // together.
        QCOMPARE(velloran::testing::pdf_page_count(folder / "示例软件_V1.0_源程序.pdf"), 4);
        const std::string map =
            velloran::testing::read_file(folder / "示例软件_V1.0_页面对照表.csv");
        // Only the heading line is checked. The map's text is the message on failure.
        QVERIFY2(map.starts_with("page,file,first_line,last_line\n"), map.c_str());
    }

    void run_that_writes_nothing_makes_no_folder() {
        const TempDir root;
        const TempDir project(root.path());
        write_program(project, 1, 5);
        // Lists root and not just the project, so that a new folder beside the project would show
        // up.
        const QStringList before = tree_of(root.path());
        RecordingExhibitDialog dialog({.project_dir = text_of(project.path()),
                                       .software_name = QStringLiteral("示例软件"),
                                       .software_version = QStringLiteral("V1.0")});
        // With the page map off by default, unticking these two leaves no output at all. The run
        // still has to end as done.
        dialog.set_checked(QStringLiteral("write_docx"), false);
        dialog.set_checked(QStringLiteral("write_pdf"), false);
        QVERIFY(dialog.generate_and_wait());
        QCOMPARE(dialog.worker().ending(), ExhibitWorker::Ending::done);
        QVERIFY(!std::filesystem::exists(beside(project)));
        QCOMPARE(tree_of(root.path()), before);
    }

    // The run itself fails on it, in its own words, and writes nothing.
    void folder_that_cannot_be_made_is_left_to_the_run() {
        const TempDir project;
        write_program(project, 1, 5);
        // A plain file in the place of a folder: nothing can be created below notes.txt, whatever
        // the user's rights are.
        const std::string file = project.write("notes.txt", "not a folder\n");
        RecordingExhibitDialog dialog({.project_dir = text_of(project.path()),
                                       .software_name = QStringLiteral("示例软件"),
                                       .software_version = QStringLiteral("V1.0")});
        // Two levels are missing below the file, out and code.docx, so the folder has to be made
        // before the document and cannot be.
        dialog.type(QStringLiteral("docx_file"), QString::fromStdString(file + "/out/code.docx"));
        dialog.set_checked(QStringLiteral("write_pdf"), false);
        // Taken after notes.txt is written, which is part of the expected tree.
        const QStringList before = tree_of(project.path());
        QVERIFY(dialog.generate_and_wait());
        QCOMPARE(dialog.worker().ending(), ExhibitWorker::Ending::failed);
        // Exactly one message: the dialog must not add one of its own about the folder before the
        // run reports its failure.
        QCOMPARE(dialog.boxes.size(), 1u);
        QCOMPARE(dialog.boxes[0].title, QStringLiteral("执行失败"));
        QCOMPARE(tree_of(project.path()), before);
    }

    // Each row names how the second dialog comes to its folder and the three texts it should show.
    void remembered_fields_come_back_for_the_same_folder_only_data() {
        QTest::addColumn<SecondFolder>("second");
        QTest::addColumn<QString>("software_name");
        QTest::addColumn<QString>("software_version");
        QTest::addColumn<QString>("owners");
        QTest::newRow("the same folder")
            << SecondFolder::same << "甲软件" << "V2.0" << "甲公司；乙公司";
        QTest::newRow("the same folder by a symbolic link")
            << SecondFolder::same_by_link << "甲软件" << "V2.0" << "甲公司；乙公司";
        QTest::newRow("the same folder typed after opening")
            << SecondFolder::same_typed_later << "甲软件" << "V2.0" << "甲公司；乙公司";
        // Nothing is remembered for this folder, so the name and version handed over by the main
        // window stay and the owners are empty.
        QTest::newRow("another folder: the main window's texts")
            << SecondFolder::other << "主窗口软件" << "V0.1" << "";
    }
    void remembered_fields_come_back_for_the_same_folder_only() {
        QFETCH(SecondFolder, second);
        QFETCH(QString, software_name);
        QFETCH(QString, software_version);
        QFETCH(QString, owners);
        const TempDir root;
        const TempDir first(root.path());
        const TempDir other(root.path());
        write_program(first, 1, 5);
        const std::filesystem::path link = root.path() / "link";
        // A second path to the first folder. What was remembered has to be found by the folder
        // itself and not by the text of its path.
        std::filesystem::create_directory_symlink(first.path(), link);
        {
            // The first dialog lives in its own block, so it is gone before the second one opens
            // and the texts can only come from what was remembered.
            RecordingExhibitDialog dialog({.project_dir = text_of(first.path()),
                                           .software_name = {},
                                           .software_version = {}});
            dialog.type(QStringLiteral("exhibit_software_name"), QStringLiteral("甲软件"));
            dialog.type(QStringLiteral("exhibit_software_version"), QStringLiteral("V2.0"));
            dialog.type(QStringLiteral("exhibit_owners"), QStringLiteral("甲公司；乙公司"));
            // No outputs: the run is here only because starting one makes the dialog remember its
            // texts.
            dialog.set_checked(QStringLiteral("write_docx"), false);
            dialog.set_checked(QStringLiteral("write_pdf"), false);
            QVERIFY(dialog.generate_and_wait());
        }
        // Indexed by SecondFolder, so the order must be that of the enum: same, same_by_link,
        // other, same_typed_later. The last is empty because its folder is typed after the dialog
        // opens.
        const QString folders[] = {text_of(first.path()), text_of(link), text_of(other.path()),
                                   QString()};
        // The main window's texts count as the dialog's own: what was remembered replaces them.
        RecordingExhibitDialog dialog({.project_dir = folders[static_cast<int>(second)],
                                       .software_name = QStringLiteral("主窗口软件"),
                                       .software_version = QStringLiteral("V0.1")});
        // Here the recall has to happen on the change of the entry, after the main window's texts
        // are already shown.
        if (second == SecondFolder::same_typed_later) {
            dialog.type(QStringLiteral("exhibit_project_dir"), text_of(first.path()));
        }
        const auto request = dialog.fields().read();
        QCOMPARE(request.software_name, software_name);
        QCOMPARE(request.software_version, software_version);
        QCOMPARE(request.owners, owners);
        // The files follow the texts recalled.
        const QString docx_name = software_name + "_" + software_version + "_源程序.docx";
        // Only the end is compared, because the folder part differs from row to row. For the same
        // folder the name is 甲软件_V2.0_源程序.docx.
        QVERIFY2(request.docx_file.endsWith(docx_name), qPrintable(request.docx_file));
    }

    // Tells apart texts the user typed from texts the dialog filled in: only the latter may be
    // replaced when the project folder changes.
    void what_the_user_typed_stays_when_the_folder_changes() {
        const TempDir root;
        const TempDir remembered(root.path());
        const TempDir other(root.path());
        {
            // Name and version are given at the start and only the owners are typed, yet all of
            // them are remembered once the run starts.
            RecordingExhibitDialog dialog({.project_dir = text_of(remembered.path()),
                                           .software_name = QStringLiteral("甲软件"),
                                           .software_version = QStringLiteral("V2.0")});
            dialog.type(QStringLiteral("exhibit_owners"), QStringLiteral("甲公司"));
            dialog.set_checked(QStringLiteral("write_docx"), false);
            dialog.set_checked(QStringLiteral("write_pdf"), false);
            // An empty project: the run fails, but it started, and that is when the dialog
            // remembers.
            QVERIFY(dialog.generate_and_wait());
        }
        RecordingExhibitDialog dialog;
        // Typed before the folder, so the name is already the user's own when the remembered texts
        // arrive.
        dialog.type(QStringLiteral("exhibit_software_name"), QStringLiteral("手填软件"));
        dialog.type(QStringLiteral("exhibit_project_dir"), text_of(remembered.path()));
        // The remembered name 甲软件 gives way to the typed one, while the version and the owners,
        // still untouched, are filled in.
        QCOMPARE(dialog.fields().read().software_name, QStringLiteral("手填软件"));
        QCOMPARE(dialog.fields().read().software_version, QStringLiteral("V2.0"));
        QCOMPARE(dialog.fields().read().owners, QStringLiteral("甲公司"));

        // Away to a folder with nothing remembered: the recalled texts go, the typed one stays.
        dialog.type(QStringLiteral("exhibit_project_dir"), text_of(other.path()));
        QCOMPARE(dialog.fields().read().software_name, QStringLiteral("手填软件"));
        // Empty again, as in a fresh dialog: V2.0 belonged to the other project and must not end
        // up in this one's documents.
        QCOMPARE(dialog.fields().read().software_version, QString());
        QCOMPARE(dialog.fields().read().owners, QString());
    }
};

// The .moc file has to be included below because the class with Q_OBJECT is defined in a .cpp file
// and not in a header.
VELLORAN_WINDOW_TEST_MAIN(ExhibitChoicesTest)
#include "exhibit_choices_test.moc"
