#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QHBoxLayout;
class QListWidget;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace velloran::exhibit {
class Exhibit;
}
namespace velloran::pdf {
class PageImages;
}

namespace velloran::gui {

class PageView;

// The exhibit's pages as the PDF draws them, before they are uploaded: one page at a time
// with the first, previous, next and last page and a page number entry "第 n / N 页", fitted
// to the view or at its real size, and beside it the source files and line ranges the page
// holds, a long path shortened in its middle, and "排除此文件", which asks for the chosen
// source file to be left out of the next run.
class ExhibitPreview : public QWidget {
    Q_OBJECT

public:
    explicit ExhibitPreview(QWidget* parent = nullptr);
    ~ExhibitPreview() override;

    // Shows page 1 of the pages `exhibit` made; keeps copies of what it needs.
    void show_exhibit(const exhibit::Exhibit& exhibit);
    // Shows no pages, and lets go of the last run's.
    void clear();

    int page_count() const noexcept { return static_cast<int>(page_texts_.size()); }
    // From 0.
    int current_page() const noexcept { return current_; }
    void go_to_page(int index);
    // Page `index`'s printed lines, joined by line feeds.
    QString page_text(int index) const { return page_texts_.at(index); }
    // What the list beside the page shows: "file：第 a–b 行" a row.
    QStringList page_sources(int index) const { return page_sources_.at(index); }

signals:
    // `path` is relative to the project folder.
    void exclude_requested(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void create_navigation(QVBoxLayout& column);
    QPushButton* add_button(QHBoxLayout& row, const QString& name, const QString& text);
    void update_navigation();

    std::unique_ptr<pdf::PageImages> images_;
    std::vector<QString> page_texts_;
    std::vector<QStringList> page_sources_;
    // Each page's source files, relative to the project folder, one for each of its sources.
    std::vector<QStringList> page_source_files_;
    int current_ = 0;
    QPushButton* first_ = nullptr;
    QPushButton* previous_ = nullptr;
    QSpinBox* page_number_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* last_ = nullptr;
    QPushButton* fit_ = nullptr;
    PageView* view_ = nullptr;
    QListWidget* sources_ = nullptr;
    QPushButton* exclude_source_ = nullptr;
};

}  // namespace velloran::gui
