#include "window_geometry.hpp"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace velloran::gui {
namespace {

int floor_half(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

}  // namespace

QPoint centered_origin(QSize screen, QSize window) {
    return {floor_half(screen.width() - window.width()),
            floor_half(screen.height() - window.height())};
}

int entry_width(const QLineEdit& entry, int characters) {
    // QLineEdit's own size hint is built the same way, from 17 letters "x".
    constexpr int inner_margin = 2;
    const QMargins text = entry.textMargins();
    const QMargins contents = entry.contentsMargins();
    const int text_width = QFontMetrics(entry.font()).averageCharWidth() * characters +
                           2 * inner_margin + text.left() + text.right() + contents.left() +
                           contents.right();

    QStyleOptionFrame option;
    option.initFrom(&entry);
    option.lineWidth =
        entry.hasFrame() ? entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &entry)
                         : 0;
    option.state |= QStyle::State_Sunken;
    const QSize content(text_width, entry.sizeHint().height());
    return entry.style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, &entry).width();
}

}  // namespace velloran::gui
