#include "list_width_delegate.hpp"

namespace velloran::gui {

QSize ListWidthDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    return {0, QStyledItemDelegate::sizeHint(option, index).height()};
}

}  // namespace velloran::gui
