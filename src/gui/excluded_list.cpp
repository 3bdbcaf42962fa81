#include "excluded_list.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "exhibit/exhibit.hpp"
#include "selection/selection_tally.hpp"
#include "selection_texts.hpp"

namespace velloran::gui {
namespace {

constexpr int visible_rows = 8;
// Where a row keeps the path it puts back; none when it cannot be put back.
constexpr int path_role = Qt::UserRole;

QString shown_path(const exhibit::Exhibit& exhibit, const selection::ExcludedPath& excluded) {
    QString path = QString::fromStdString(exhibit.project_relative(excluded.path));
    if (excluded.is_folder) path += u'/';
    return path;
}

}  // namespace

ExcludedList::ExcludedList(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    rows_ = new QTreeWidget(this);
    rows_->setObjectName(QStringLiteral("excluded_list"));
    rows_->setColumnCount(2);
    rows_->setHeaderLabels({tr("File or folder left out"), tr("Reason")});
    rows_->setRootIsDecorated(false);
    rows_->setUniformRowHeights(true);
    rows_->setTextElideMode(Qt::ElideMiddle);
    rows_->header()->setStretchLastSection(false);
    rows_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    rows_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    rows_->setMaximumHeight(rows_->fontMetrics().height() * (visible_rows + 2));
    column->addWidget(rows_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    put_back_ = new QPushButton(tr("Put back"), this);
    put_back_->setObjectName(QStringLiteral("put_back"));
    put_back_->setAutoDefault(false);
    put_back_->setToolTip(
        tr("The next run takes the chosen file or folder in (see \"Include anyway\")"));
    buttons->addWidget(put_back_);
    column->addLayout(buttons);

    connect(put_back_, &QPushButton::clicked, this, &ExcludedList::put_back_current);
    connect(rows_, &QTreeWidget::itemActivated, this, &ExcludedList::put_back_current);
    connect(rows_, &QTreeWidget::currentItemChanged, this, &ExcludedList::update_button);
    update_button();
}

void ExcludedList::show_exhibit(const exhibit::Exhibit& exhibit) {
    rows_->clear();
    const selection::SelectionTally tally = exhibit.selection_tally().in_fixed_order();
    for (const selection::RuleTally& rule : tally.rules()) {
        const QString reason = rule_name(rule.rule);
        const bool can_put_back = rule.rule.kind != selection::ExclusionRule::Kind::not_text;
        for (const selection::ExcludedPath& excluded : rule.paths) {
            const QString path = shown_path(exhibit, excluded);
            auto* row = new QTreeWidgetItem(rows_, {path, reason});
            row->setToolTip(0, path);
            if (can_put_back) row->setData(0, path_role, path);
        }
    }
    update_button();
}

void ExcludedList::put_back_current() {
    QTreeWidgetItem* row = rows_->currentItem();
    if (!row) return;
    const QString path = row->data(0, path_role).toString();
    if (path.isEmpty()) return;
    delete row;
    emit put_back_requested(path);
    update_button();
}

void ExcludedList::update_button() {
    const QTreeWidgetItem* row = rows_->currentItem();
    put_back_->setEnabled(row && !row->data(0, path_role).toString().isEmpty());
}

}  // namespace velloran::gui
