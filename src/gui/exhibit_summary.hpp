#pragma once

#include <QString>
#include <QWidget>

class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace velloran::exhibit {
class Exhibit;
}

namespace velloran::gui {

class ExcludedList;

// The summary of a finished exhibit run, as the application form and the applicant need it:
// the program's size in lines (源程序量) with a button that copies the number, the printed
// lines and pages, the pages the exhibit holds, its first and last file and the files
// written; then what the selection of files did (the files read, the line counts, what the
// rules left out, the copies, the files converted from another encoding), with the list of
// what the rules left out, path by path (ExcludedList); then the run's
// warnings, one an item, each whole in its tooltip.
class ExhibitSummary : public QWidget {
    Q_OBJECT

public:
    explicit ExhibitSummary(QWidget* parent = nullptr);

    void show_exhibit(const exhibit::Exhibit& exhibit);

    // The program's size as copied: the number alone.
    const QString& program_size() const noexcept { return program_size_; }
    ExcludedList& excluded_list() const noexcept { return *excluded_; }

private:
    void create_result_rows();
    void fill_results(const exhibit::Exhibit& exhibit);
    void fill_selection(const exhibit::Exhibit& exhibit);
    void fill_warnings(const exhibit::Exhibit& exhibit);

    QString program_size_;
    QFormLayout* results_ = nullptr;
    QLabel* program_size_label_ = nullptr;
    QPushButton* copy_ = nullptr;
    QLabel* printed_ = nullptr;
    QLabel* pages_ = nullptr;
    QLabel* order_ = nullptr;
    QLabel* first_file_ = nullptr;
    QLabel* last_file_ = nullptr;
    QLabel* page_roles_ = nullptr;
    QLabel* written_ = nullptr;
    QLabel* selection_ = nullptr;
    ExcludedList* excluded_ = nullptr;
    QListWidget* warnings_ = nullptr;
};

}  // namespace velloran::gui
