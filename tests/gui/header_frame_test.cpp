// The labelled frame "页眉设置" and the grid of its header settings.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include "recording_window.hpp"
#include "window_test_main.hpp"

using velloran::testing::WindowUnderTest;

namespace {

// Checks the frame's layout on a real window: which grid cell each widget takes, how it is aligned
// there and whether margins, rows and columns have just the size their contents need. The table
// header_cells holds the expected places and feeds the first test, while the others measure the
// geometry through the small helpers. Each test reads positions right after building its window,
// so they rely on the layout being finished by then.
QGroupBox* header_frame(const WindowUnderTest& under_test) {
    return under_test.find<QGroupBox>(QStringLiteral("header_frame"));
}

// Gives null when the frame has no layout or one of another kind, since qobject_cast passes null
// through and refuses other classes.
QGridLayout* grid_of(const QGroupBox& frame) { return qobject_cast<QGridLayout*>(frame.layout()); }

// The widgets of one grid row.
QList<QWidget*> row_widgets(const QGridLayout& grid, int row) {
    QList<QWidget*> widgets;
    // Items come in the order in which they were added to the layout, not by column, and an item
    // spanning several rows is listed under its top row alone.
    for (int i = 0; i < grid.count(); ++i) {
        int item_row = 0, column = 0, rows = 0, columns = 0;
        grid.getItemPosition(i, &item_row, &column, &rows, &columns);
        if (item_row == row) widgets.append(grid.itemAt(i)->widget());
    }
    return widgets;
}

// Where each widget of the header frame sits in its grid, and what it shows there.
struct HeaderCell {
    const char* name;
    const char* kind;
    QString text;
    int row;
    int column;
    int columns = 1;
    bool right_aligned = false;
};

// Fields left out keep their defaults, one column and left alignment. Only the check box of row 0
// spans both columns.
const HeaderCell header_cells[] = {
    {.name = "enabled_header", .kind = "QCheckBox", .text = "启用页眉设置", .row = 0,
     .column = 0, .columns = 2},
    {.name = "software_name_label", .kind = "QLabel", .text = "软件名称:", .row = 1, .column = 0,
     .right_aligned = true},
    {.name = "software_name", .kind = "QLineEdit", .text = "", .row = 1, .column = 1},
    {.name = "software_version_label", .kind = "QLabel", .text = "软件版本:", .row = 2,
     .column = 0, .right_aligned = true},
    {.name = "software_version", .kind = "QLineEdit", .text = "", .row = 2, .column = 1},
    {.name = "enabled_page_number_label", .kind = "QLabel", .text = "启用页码:", .row = 3,
     .column = 0, .right_aligned = true},
    {.name = "enabled_page_number", .kind = "QCheckBox", .text = "", .row = 3, .column = 1},
};

}  // namespace

class HeaderFrameTest : public QObject {
    Q_OBJECT

private slots:
    void widgets_sit_in_their_cells_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("right_aligned");
        for (const auto& cell : header_cells) {
            QTest::newRow(cell.name) << QString::fromLatin1(cell.name)
                                     << QString::fromLatin1(cell.kind) << cell.text << cell.row
                                     << cell.column << cell.columns << cell.right_aligned;
        }
    }
    void widgets_sit_in_their_cells() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, columns);
        QFETCH(bool, right_aligned);
        const WindowUnderTest under_test;
        QGroupBox* frame = header_frame(under_test);
        QVERIFY(frame != nullptr);
        auto* widget = under_test.find<QWidget>(name);
        QVERIFY(widget != nullptr);
        // className() names the exact class, so a subclass with its own Q_OBJECT macro would fail
        // here even though a cast to the base would accept it.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
        QCOMPARE(widget->parentWidget(), frame);
        // Check boxes, labels and line edits share no base class with a text() method, but each
        // has a "text" property, so one line serves all three.
        QCOMPARE(widget->property("text").toString(), text);

        const QGridLayout* grid = grid_of(*frame);
        int at_row = -1, at_column = -1, rows = 0, spanned = 0;
        // For a widget outside the grid indexOf() gives -1 and the start values stay untouched, so
        // at_row remains -1 and the first comparison fails.
        grid->getItemPosition(grid->indexOf(widget), &at_row, &at_column, &rows, &spanned);
        QCOMPARE(at_row, row);
        QCOMPARE(at_column, column);
        QCOMPARE(rows, 1);
        QCOMPARE(spanned, columns);

        // Joins the first and last cell of the span: two columns from column 0 give cells 0 and 1
        // together, and a single column joins a cell with itself.
        const QRect cell =
            grid->cellRect(row, column).united(grid->cellRect(row, column + columns - 1));
        if (right_aligned) {
            QCOMPARE(widget->geometry().right(), cell.right());
        } else {
            QCOMPARE(widget->x(), cell.left());
        }
        // Whole pixels allow a difference of one. In a cell 25 high from y 0, with its centre at
        // 12, a widget 20 high is placed at y 2 and has its centre at 11.
        QVERIFY(qAbs(widget->geometry().center().y() - cell.center().y()) <= 1);
    }

    void frame_labels_keep_5_pixels_beside_and_3_above_and_below_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("软件名称:") << "software_name_label";
        QTest::newRow("软件版本:") << "software_version_label";
        QTest::newRow("启用页码:") << "enabled_page_number_label";
    }
    void frame_labels_keep_5_pixels_beside_and_3_above_and_below() {
        QFETCH(QString, name);
        const WindowUnderTest under_test;
        const auto* label = under_test.find<QLabel>(name);
        QCOMPARE(label->contentsMargins(), QMargins(5, 3, 5, 3));
        // A label stretched by its cell would be larger than its hint, and the gap around the
        // words would then exceed the margins.
        QCOMPARE(label->size(), label->sizeHint());
    }

    // The label texts end in a colon and their right margins are equal, so equal right edges put
    // the colons below one another.
    void the_three_colons_line_up() {
        const WindowUnderTest under_test;
        const int right = under_test.find<QLabel>(QStringLiteral("software_name_label"))
                              ->geometry().right();
        QCOMPARE(under_test.find<QLabel>(QStringLiteral("software_version_label"))
                     ->geometry().right(), right);
        QCOMPARE(under_test.find<QLabel>(QStringLiteral("enabled_page_number_label"))
                     ->geometry().right(), right);
    }

    void grid_keeps_its_inner_margin_and_takes_no_extra_space() {
        const WindowUnderTest under_test;
        QGroupBox* frame = header_frame(under_test);
        const QGridLayout* grid = grid_of(*frame);
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(grid->contentsMargins(), QMargins(15, 10, 15, 10));
        const QRect inside = frame->contentsRect();
        // The contents rectangle leaves out the frame's border and title, so the first cell has to
        // start 15 pixels to the right of its corner and 10 below it.
        QCOMPARE(grid->cellRect(0, 0).topLeft(), inside.topLeft() + QPoint(15, 10));

        for (int row = 0; row < 4; ++row) {
            int tallest = 0;
            for (const QWidget* widget : row_widgets(*grid, row)) {
                tallest = std::max(tallest, widget->sizeHint().height());
            }
            // A row as high as the tallest size hint in it has neither been squeezed nor been
            // given spare height from the frame.
            QCOMPARE(grid->cellRect(row, 1).height(), tallest);
        }
        int widest_label = 0;
        // Starts at row 1, because the check box in row 0 spans both columns and says nothing
        // about the label column. Index 0 is the label as long as it is added to the grid before
        // its field.
        for (int row = 1; row < 4; ++row) {
            widest_label = std::max(widest_label, row_widgets(*grid, row)[0]->sizeHint().width());
        }
        QCOMPARE(grid->cellRect(1, 0).width(), widest_label);
        QCOMPARE(grid->cellRect(1, 1).width(),
                 under_test.find<QLineEdit>(QStringLiteral("software_name"))->width());
    }

    // The fixed frame is tall enough: no row is squeezed and nothing spills out of it.
    void every_row_is_shown_whole() {
        const WindowUnderTest under_test;
        QGroupBox* frame = header_frame(under_test);
        const QRect inside = frame->contentsRect();
        for (QWidget* child : frame->findChildren<QWidget*>()) {
            QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
            // Heights must match the hint exactly, while widths are held only by the containment
            // check above, since a field may be wider than its hint.
            QCOMPARE(child->height(), child->sizeHint().height());
        }
    }
};

VELLORAN_WINDOW_TEST_MAIN(HeaderFrameTest)
#include "header_frame_test.moc"
