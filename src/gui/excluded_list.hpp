#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace velloran::exhibit {
class Exhibit;
}

namespace velloran::gui {

// What the rules left out, one row a file or folder: its path relative to the project folder
// and the rule as the reason. "放回" (or Enter or a double click on a row) asks for the row's
// path to be put in anyway on the next run, and takes the row off the list. A file no
// encoding fits cannot be put back: no rule over paths or text left it out.
class ExcludedList : public QWidget {
    Q_OBJECT

public:
    explicit ExcludedList(QWidget* parent = nullptr);

    void show_exhibit(const exhibit::Exhibit& exhibit);

signals:
    // `path` is relative to the project folder; a folder's ends in '/'.
    void put_back_requested(const QString& path);

private:
    void put_back_current();
    void update_button();

    QTreeWidget* rows_ = nullptr;
    QPushButton* put_back_ = nullptr;
};

}  // namespace velloran::gui
