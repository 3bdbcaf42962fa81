#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

namespace velloran::gui {

// A list of paths relative to the project folder, one a row, each editable in place (F2 or a
// double click); "移除" or Delete takes the chosen row off.
class PathList : public QWidget {
    Q_OBJECT

public:
    // `name` names the list; its button is named `name` + "_remove".
    PathList(const QString& name, QWidget* parent = nullptr);

    // Adds `path` at the end unless it is listed already, and makes it the chosen row.
    void add(const QString& path);
    // The rows, without the blanks around them; empty rows left out.
    QStringList paths() const;

private:
    void remove_current();

    QListWidget* rows_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace velloran::gui
