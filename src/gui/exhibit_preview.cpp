/*
 * Lets the user leaf through an exhibit's pages and see which source lines each one holds.
 * show_exhibit() cuts the exhibit into per-page texts, source rows and file paths, held in
 * parallel vectors indexed from 0, and gives the view the drawn pages. The buttons and the number
 * entry go through go_to_page(), which limits the index, turns the view and has
 * update_navigation() refresh the controls and the source list. The page count is the size of
 * page_texts_, so the vectors and current_ have to change together.
 */
#include "exhibit_preview.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "exhibit/exhibit.hpp"
#include "exhibit/page_map.hpp"
#include "exhibit/program_order.hpp"
#include "layout/page_format.hpp"
#include "list_width_delegate.hpp"
#include "page_images.hpp"
#include "page_view.hpp"
#include "summary_texts.hpp"

namespace velloran::gui {
namespace {

constexpr std::size_t lines_per_page = layout::lines_per_page;

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Line i belongs to page i / lines_per_page, so line number lines_per_page (from 0) opens the
// second page. The line feed goes before every line but a page's first, which leaves none at the
// start or end that the joining added.
std::vector<QString> texts_of_pages(const layout::ExhibitLines& lines) {
    std::vector<QString> pages(layout::pages_of(lines.lines.size()));
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        QString& page = pages[i / lines_per_page];
        if (i % lines_per_page != 0) page += u'\n';
        page += from_utf8(lines.lines[i].text);
    }
    return pages;
}

// The page map's rows, as the list beside each page shows them, each file with its role;
// and each row's file.
struct PageSources {
    std::vector<QStringList> texts;
    std::vector<QStringList> files;
};

// Rows count pages from 1 and the vectors from 0, hence the "- 1" below. `pages` must be no less
// than the highest page in the map. Both lists grow in the same turn of the loop, so entry i of a
// page's files belongs to entry i of its texts; update_navigation() relies on that.
PageSources sources_of_pages(const exhibit::Exhibit& exhibit, std::size_t pages) {
    PageSources sources{std::vector<QStringList>(pages), std::vector<QStringList>(pages)};
    for (const exhibit::PageMapRow& row :
         exhibit::page_map_rows(exhibit.lines().lines, lines_per_page)) {
        const FileInfo& source = exhibit.files()[row.file];
        const QString path = from_utf8(exhibit.project_relative(source.file_path()));
        //: %1 is a source file's path, %2 its role, such as "program logic".
        const QString file =
            ExhibitPreview::tr("%1 (%2)").arg(path, role_text(exhibit::role_of(source)));
        const QString lines =
            row.first_line == row.last_line
                ? ExhibitPreview::tr("line %1").arg(row.first_line)
                : ExhibitPreview::tr("lines %1–%2").arg(row.first_line).arg(row.last_line);
        //: A row of the page's sources: %1 the file and its role, %2 its lines on the page.
        sources.texts[row.page - 1] << ExhibitPreview::tr("%1: %2").arg(file, lines);
        sources.files[row.page - 1] << path;
    }
    return sources;
}

}  // namespace

ExhibitPreview::ExhibitPreview(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    create_navigation(*column);

    auto* row = new QHBoxLayout;
    view_ = new PageView(this);
    row->addWidget(view_, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("This page's sources:"), this));
    sources_ = new QListWidget(this);
    sources_->setObjectName(QStringLiteral("page_sources"));
    sources_->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    // A deep path keeps its file name and its lines in view; the tooltip has all of it.
    sources_->setItemDelegate(new ListWidthDelegate(sources_));
    sources_->setTextElideMode(Qt::ElideMiddle);
    sources_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    side->addWidget(sources_, 1);
    exclude_source_ = new QPushButton(tr("Leave this file out"), this);
    exclude_source_->setObjectName(QStringLiteral("exclude_source"));
    // Qt makes push buttons in a dialog auto-default, and Enter could then press this one.
    exclude_source_->setAutoDefault(false);
    exclude_source_->setToolTip(
        tr("Adds the chosen source file to \"Also exclude\", so that the next run leaves it out"));
    side->addWidget(exclude_source_);
    row->addLayout(side);
    connect(exclude_source_, &QPushButton::clicked, this, [this] {
        const QListWidgetItem* item = sources_->currentItem();
        // The item's data holds the bare path; its text also carries the role and the line numbers
        // and would not do as a path.
        if (item) emit exclude_requested(item->data(Qt::UserRole).toString());
    });
    // The row is -1 when the list has no current item, for instance after it is cleared, and the
    // button then goes off.
    connect(sources_, &QListWidget::currentRowChanged, this,
            [this](int current) { exclude_source_->setEnabled(current >= 0); });
    column->addLayout(row, 1);
    // Comes last because it uses sources_ and exclude_source_, which do not exist yet when
    // create_navigation() runs.
    update_navigation();
}

// Defined here, where PageImages is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
ExhibitPreview::~ExhibitPreview() = default;

QPushButton* ExhibitPreview::add_button(QHBoxLayout& row, const QString& name,
                                        const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

void ExhibitPreview::create_navigation(QVBoxLayout& column) {
    auto* row = new QHBoxLayout;
    column.addLayout(row);
    first_ = add_button(*row, QStringLiteral("first_page"), tr("First"));
    previous_ = add_button(*row, QStringLiteral("previous_page"), tr("Previous"));
    page_number_ = new QSpinBox(this);
    page_number_->setObjectName(QStringLiteral("page_number"));
    //: Before the page number entry.
    page_number_->setPrefix(tr("Page "));
    // Without keyboard tracking, typing "12" reports 12 once the entry is finished and does not
    // turn to page 1 on the way.
    page_number_->setKeyboardTracking(false);
    page_number_->installEventFilter(this);
    row->addWidget(page_number_);
    next_ = add_button(*row, QStringLiteral("next_page"), tr("Next"));
    last_ = add_button(*row, QStringLiteral("last_page"), tr("Last"));
    row->addStretch(1);
    fit_ = add_button(*row, QStringLiteral("fit_page"), tr("Fit to window"));
    fit_->setCheckable(true);
    // Set before toggled is connected below: view_ is still null while this method runs, and the
    // handler would call into it.
    fit_->setChecked(true);

    connect(first_, &QPushButton::clicked, this, [this] { go_to_page(0); });
    connect(previous_, &QPushButton::clicked, this, [this] { go_to_page(current_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { go_to_page(current_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { go_to_page(page_count() - 1); });
    connect(page_number_, &QSpinBox::valueChanged, this,
            [this](int number) { go_to_page(number - 1); });
    connect(fit_, &QPushButton::toggled, this, [this](bool fit) { view_->set_fit(fit); });
}

void ExhibitPreview::show_exhibit(const exhibit::Exhibit& exhibit) {
    page_texts_ = texts_of_pages(exhibit.lines());
    PageSources sources = sources_of_pages(exhibit, page_texts_.size());
    page_sources_ = std::move(sources.texts);
    page_source_files_ = std::move(sources.files);
    current_ = 0;
    const RunRequest& request = exhibit.settings().request;
    // The view was given a bare pointer to the old images, so it has to let go of them before
    // images_ is replaced.
    view_->set_pages(nullptr);
    try {
        images_ = std::make_unique<pdf::PageImages>(exhibit.lines(), request.software_name,
                                                     request.software_version);
        view_->set_pages(images_.get());
    } catch (const std::exception& failure) {
        // When the new images cannot be made, images_ still holds the previous run's, which are
        // dropped here. The page texts and sources stay filled, so the page count and the source
        // list go on working beside the message.
        images_.reset();
        view_->show_message(QString::fromStdString(failure.what()));
    }
    update_navigation();
}

void ExhibitPreview::go_to_page(int index) {
    // With no pages the upper limit below would be -1, and std::clamp is undefined when its limits
    // are reversed.
    if (page_count() == 0) return;
    // With 10 pages, index -1 becomes 0 and index 10 becomes 9, so callers may step past either
    // end.
    current_ = std::clamp(index, 0, page_count() - 1);
    view_->show_page(static_cast<std::size_t>(current_));
    update_navigation();
}

void ExhibitPreview::update_navigation() {
    const int count = page_count();
    first_->setEnabled(current_ > 0);
    previous_->setEnabled(current_ > 0);
    next_->setEnabled(current_ + 1 < count);
    last_->setEnabled(current_ + 1 < count);
    // Changing the range or the value would emit valueChanged and lead back into go_to_page() in
    // the middle of this update.
    const QSignalBlocker quiet(page_number_);
    page_number_->setEnabled(count > 0);
    // Seven pages give the range 1 to 7. No pages give 0 to 1, which still admits the value 1 set
    // below.
    page_number_->setRange(std::min(1, count), std::max(1, count));
    //: After the page number entry; %1 is the number of pages.
    page_number_->setSuffix(tr(" / %1").arg(count));
    page_number_->setValue(current_ + 1);
    sources_->clear();
    exclude_source_->setEnabled(false);
    if (count == 0) return;
    const auto page = static_cast<std::size_t>(current_);
    for (qsizetype i = 0; i < page_sources_[page].size(); ++i) {
        auto* item = new QListWidgetItem(page_sources_[page][i], sources_);
        item->setToolTip(item->text());
        item->setData(Qt::UserRole, page_source_files_[page][i]);
    }
}

// Same order as in show_exhibit(): the view gives up its pointer before the images are destroyed.
// current_ goes back to 0 before the controls are refreshed from it.
void ExhibitPreview::clear() {
    view_->set_pages(nullptr);
    images_.reset();
    page_texts_.clear();
    page_sources_.clear();
    page_source_files_.clear();
    current_ = 0;
    update_navigation();
}

// Enter in the page number goes to that page; it must not reach the dialog, where it would
// start a new run.
bool ExhibitPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_number_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Keyboard tracking is off, so value() may still be the old number until the typed
            // text is taken over here.
            page_number_->interpretText();
            go_to_page(page_number_->value() - 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velloran::gui
