#include "path_list.hpp"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace velloran::gui {
namespace {

constexpr int visible_rows = 3;

}  // namespace

PathList::PathList(const QString& name, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    rows_ = new QListWidget(this);
    rows_->setObjectName(name);
    rows_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    rows_->setFixedHeight(rows_->fontMetrics().height() * (visible_rows + 1) +
                          2 * rows_->frameWidth());
    row->addWidget(rows_, 1);
    remove_ = new QPushButton(tr("Remove"), this);
    remove_->setObjectName(name + QStringLiteral("_remove"));
    remove_->setAutoDefault(false);
    row->addWidget(remove_, 0, Qt::AlignTop);

    auto* remove_key = new QAction(rows_);
    remove_key->setShortcut(QKeySequence::Delete);
    remove_key->setShortcutContext(Qt::WidgetShortcut);
    rows_->addAction(remove_key);
    connect(remove_key, &QAction::triggered, this, &PathList::remove_current);
    connect(remove_, &QPushButton::clicked, this, &PathList::remove_current);
    connect(rows_, &QListWidget::currentRowChanged, this,
            [this](int current) { remove_->setEnabled(current >= 0); });
    remove_->setEnabled(false);
}

void PathList::add(const QString& path) {
    const QList<QListWidgetItem*> listed = rows_->findItems(path, Qt::MatchExactly);
    QListWidgetItem* item = listed.value(0);
    if (!item) {
        item = new QListWidgetItem(path, rows_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setToolTip(path);
    }
    rows_->setCurrentItem(item);
}

QStringList PathList::paths() const {
    QStringList paths;
    for (int i = 0; i < rows_->count(); ++i) {
        const QString path = rows_->item(i)->text().trimmed();
        if (!path.isEmpty()) paths << path;
    }
    return paths;
}

void PathList::remove_current() {
    delete rows_->currentItem();
    remove_->setEnabled(rows_->currentRow() >= 0);
}

}  // namespace velloran::gui
