#pragma once

#include <QStyledItemDelegate>

namespace velloran::gui {

// Draws a list's rows as the standard delegate does, but asks for no width of its own: the
// list then lays each row out as wide as its viewport, and its elide mode shortens a longer
// text instead of the row running past the list's edge.
class ListWidthDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace velloran::gui
