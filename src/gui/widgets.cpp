#include "widgets.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "window_geometry.hpp"

namespace velloran::gui {
namespace {

template <typename Widget, typename... Text>
Widget* make(QWidget& parent, const QString& name, const Text&... text) {
    auto* widget = new Widget(text..., &parent);
    widget->setObjectName(name);
    widget->setFont(window_font());
    widget->resize(widget->sizeHint());
    return widget;
}

}  // namespace

QFont window_font(bool bold) {
    return QFont(QStringLiteral("Arial"), 12, bold ? QFont::Bold : QFont::Normal);
}

QLabel* make_label(QWidget& parent, const QString& name, const QString& text) {
    auto* label = make<QLabel>(parent, name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* make_entry(QWidget& parent, const QString& name, int characters, const QString& text) {
    auto* entry = make<QLineEdit>(parent, name, text);
    entry->setFixedWidth(entry_width(*entry, characters));
    entry->resize(entry->width(), entry->sizeHint().height());
    return entry;
}

QPushButton* make_button(QWidget& parent, const QString& name, const QString& text) {
    auto* button = make<QPushButton>(parent, name, text);
    // A window is no dialog: Enter in an entry presses nothing.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* make_check_box(QWidget& parent, const QString& name, const QString& text) {
    return make<QCheckBox>(parent, name, text);
}

}  // namespace velloran::gui
