// The window as the user sees it: title, size and place, and every widget's text, place,
// size and font.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>

#include "recording_window.hpp"
#include "version.hpp"
#include "window_geometry.hpp"
#include "window_test_main.hpp"

using velloran::testing::WindowUnderTest;

namespace {

// The text a widget shows: a label's or button's text, a frame's title.
QString shown_text(const QWidget& widget) {
    // A group box keeps its text in its title and has no text property, so it has to be handled
    // before the general case.
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) return frame->title();
    // Reading the property by name serves labels, buttons and line edits alike; a widget without
    // one gives an empty string.
    return widget.property("text").toString();
}

// Divides by two toward minus infinity, where integer division would go toward zero: -51 gives
// -25.5 and so -26, not -25.
int floor_half(int value) { return static_cast<int>(std::floor(value / 2.0)); }

// The widgets straight in the window: what each is and shows, and where it stands.
struct WindowWidget {
    // The object name, which finds the widget and also names its test row.
    const char* name;
    // The class name as the widget's meta-object reports it.
    const char* kind;
    QString text;
    // The top left corner, counted from the corner of the client area below the menu bar.
    QPoint place;
};

// Widgets inside the header frame are left out, because the test that reads this table requires
// the central widget as the direct parent.
const WindowWidget window_widgets[] = {
    {.name = "project_dir_label", .kind = "QLabel", .text = "项目目录：", .place = {20, 30}},
    {.name = "project_dir", .kind = "QLineEdit", .text = "", .place = {130, 30}},
    {.name = "choose_project", .kind = "QPushButton", .text = "浏览", .place = {530, 27}},
    {.name = "extract_lines_label", .kind = "QLabel", .text = "提取行数：", .place = {20, 90}},
    {.name = "extract_lines", .kind = "QLineEdit", .text = "3000", .place = {130, 90}},
    {.name = "output_file_label", .kind = "QLabel", .text = "输出文件：", .place = {20, 150}},
    {.name = "output_file", .kind = "QLineEdit", .text = "code.docx", .place = {130, 150}},
    {.name = "choose_output", .kind = "QPushButton", .text = "保存", .place = {530, 147}},
    {.name = "header_frame", .kind = "QGroupBox", .text = "页眉设置", .place = {20, 200}},
    {.name = "start_extract", .kind = "QPushButton", .text = "开始提取代码", .place = {220, 360}},
};

}  // namespace

// The geometry checks rely on a window that is already on the screen, which WindowUnderTest sees
// to before its constructor returns.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void title_names_the_tool_and_its_version() {
        const WindowUnderTest under_test;
        const QString title = under_test.root.windowTitle();
        // The version macro is a string literal joined to its neighbours by the preprocessor's
        // usual rule, and the space after it is part of the title.
        QCOMPARE(title, QStringLiteral("velloran 软著代码提取工具 v" VELLORAN_PROJECT_VERSION " "));
        // Ties the title to the program's own version constant as well; data() is read up to its
        // terminating zero.
        QVERIFY(title.endsWith(u'v' + QString::fromUtf8(velloran::version.data()) + u' '));
    }

    void client_area_is_650_by_550_below_the_menu_bar_and_cannot_be_resized() {
        WindowUnderTest under_test;
        QMainWindow& root = under_test.root;
        const QWidget* client = root.centralWidget();
        const QMenuBar* bar = root.menuBar();
        // The 650 by 550 pixels belong to the central widget alone. The menu bar comes on top of
        // that, so the whole window is taller by the bar's height, which depends on style and
        // font.
        QCOMPARE(client->size(), QSize(650, 550));
        QCOMPARE(bar->geometry().topLeft(), QPoint(0, 0));
        QVERIFY(bar->height() > 0);
        QCOMPARE(client->geometry().topLeft(), QPoint(0, bar->height()));
        QCOMPARE(root.size(), QSize(650, 550 + bar->height()));

        // Asks for more than the maximum size; Qt holds the request to the limits, and the equal
        // minimum and maximum below keep it from going either way.
        root.resize(900, 700);
        QCOMPARE(root.size(), QSize(650, 550 + bar->height()));
        QCOMPARE(root.minimumSize(), root.maximumSize());
    }

    void window_stands_at_the_centre_of_its_screen() {
        const WindowUnderTest under_test;
        // The full size of the screen is used, not the area left over by panels, and the menu
        // bar's height does not enter into it: on a screen of 1920 by 1080 the window stands at
        // 635, 265.
        const QSize screen = under_test.root.screen()->size();
        QCOMPARE(under_test.root.pos(),
                 QPoint(floor_half(screen.width() - 650), floor_half(screen.height() - 550)));
    }

    void centred_origin_divides_toward_minus_infinity_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("origin");
        // The width is 51 pixels short: -51 / 2 is -25.5, rounded down to -26. The height fits
        // exactly and gives 0.
        QTest::newRow("599 wide gives -26, not -25") << QSize(599, 550) << QPoint(-26, 0);
        QTest::newRow("one pixel short") << QSize(649, 549) << QPoint(-1, -1);
        QTest::newRow("exact fit") << QSize(650, 550) << QPoint(0, 0);
        // One spare pixel gives 0.5, which rounds down to 0, while one missing pixel in the row
        // above gives -0.5 and so -1.
        QTest::newRow("one pixel spare") << QSize(651, 551) << QPoint(0, 0);
        QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(75, 25);
        QTest::newRow("1280 x 800") << QSize(1280, 800) << QPoint(315, 125);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(635, 265);
        // A size of zero is no special case: half of -650 and half of -550.
        QTest::newRow("no screen at all") << QSize(0, 0) << QPoint(-325, -275);
    }
    void centred_origin_divides_toward_minus_infinity() {
        QFETCH(QSize, screen);
        QFETCH(QPoint, origin);
        QCOMPARE(velloran::gui::centered_origin(screen, QSize(650, 550)), origin);
    }

    void widgets_of_the_window_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        // One row per table entry, named after the widget, so a failure names the widget that
        // moved or changed.
        for (const auto& widget : window_widgets) {
            QTest::newRow(widget.name) << QString::fromLatin1(widget.name)
                                       << QString::fromLatin1(widget.kind) << widget.text
                                       << widget.place;
        }
    }
    void widgets_of_the_window() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        const WindowUnderTest under_test;
        const auto* widget = under_test.find<QWidget>(name);
        QVERIFY(widget != nullptr);
        // The exact class is compared, so a subclass with a meta-object of its own would not pass.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
        // The position is relative to the parent, so the places of the table hold just for direct
        // children of the central widget.
        QCOMPARE(widget->parentWidget(), under_test.root.centralWidget());
        QCOMPARE(shown_text(*widget), text);
        QCOMPARE(widget->pos(), place);
        QVERIFY(widget->isVisible());
    }

    // The entries, the header frame and the start button are missing here because their sizes
    // follow other rules, checked in the tests below.
    void labels_and_side_buttons_take_their_own_size_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"project_dir_label", "choose_project", "extract_lines_label",
                                 "output_file_label", "choose_output"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void labels_and_side_buttons_take_their_own_size() {
        QFETCH(QString, name);
        const WindowUnderTest under_test;
        const auto* widget = under_test.find<QWidget>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->size(), widget->sizeHint());
    }

    void side_buttons_stand_three_pixels_above_their_entries_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");
        QTest::newRow("浏览") << "choose_project" << "project_dir";
        QTest::newRow("保存") << "choose_output" << "output_file";
    }
    void side_buttons_stand_three_pixels_above_their_entries() {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        const WindowUnderTest under_test;
        // Both widgets have the same parent, so their y values can be compared directly: 27
        // against 30 for the project, 147 against 150 for the output.
        QCOMPARE(under_test.find<QPushButton>(button)->y(),
                 under_test.find<QLineEdit>(entry)->y() - 3);
    }

    void start_button_has_room_around_its_text() {
        const WindowUnderTest under_test;
        const auto* start = under_test.find<QPushButton>(QStringLiteral("start_extract"));
        // The size hint grows by 30 pixels on the left and right and by 8 above and below, 60 by
        // 16 in all.
        QCOMPARE(start->size(), start->sizeHint() + QSize(2 * 30, 2 * 8));
    }

    void header_frame_is_600_by_150() {
        const WindowUnderTest under_test;
        QCOMPARE(under_test.find<QGroupBox>(QStringLiteral("header_frame"))->size(),
                 QSize(600, 150));
    }

    // Qt's own size hint measures 17 letters "x" plus the margins and frame of the style, so
    // an entry of n average characters differs from it by exactly the letters.
    void entries_are_measured_in_average_characters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("characters");
        QTest::newRow("project_dir") << "project_dir" << 45;
        QTest::newRow("extract_lines") << "extract_lines" << 45;
        QTest::newRow("output_file") << "output_file" << 45;
        QTest::newRow("software_name") << "software_name" << 30;
        QTest::newRow("software_version") << "software_version" << 30;
    }
    void entries_are_measured_in_average_characters() {
        QFETCH(QString, name);
        QFETCH(int, characters);
        const WindowUnderTest under_test;
        const auto* entry = under_test.find<QLineEdit>(name);
        QVERIFY(entry != nullptr);
        // The metrics have to come from the entry's own font, since both widths were measured with
        // it.
        const QFontMetrics metrics(entry->font());
        // Margins and frame are in both widths and cancel out. With an average width of 7 and an x
        // of 6 pixels, an entry of 45 characters would be 45 * 7 - 17 * 6 = 213 pixels wider than
        // its hint.
        QCOMPARE(entry->width() - entry->sizeHint().width(),
                 metrics.averageCharWidth() * characters - metrics.horizontalAdvance(u'x') * 17);
        QCOMPARE(entry->height(), entry->sizeHint().height());
    }

    void every_widget_is_arial_12_and_only_the_start_button_bold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        // These sixteen names share one expectation; the start button gets its own row after the
        // loop because it alone is bold.
        for (const char* name :
             {"project_dir_label", "project_dir", "choose_project", "extract_lines_label",
              "extract_lines", "output_file_label", "output_file", "choose_output",
              "header_frame", "enabled_header", "software_name_label", "software_name",
              "software_version_label", "software_version", "enabled_page_number_label",
              "enabled_page_number"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        }
        QTest::newRow("start_extract") << "start_extract" << true;
    }
    void every_widget_is_arial_12_and_only_the_start_button_bold() {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        const WindowUnderTest under_test;
        const auto* widget = under_test.find<QWidget>(name);
        QVERIFY(widget != nullptr);
        // family() is the family asked for, not the one the system put in its place, so this holds
        // on a machine without Arial too.
        QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
        // A font sized in pixels would report -1 here, so this also checks that the size was set
        // in points.
        QCOMPARE(widget->font().pointSize(), 12);
        QCOMPARE(widget->font().bold(), bold);
    }
};

VELLORAN_WINDOW_TEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
