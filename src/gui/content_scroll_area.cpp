#include "content_scroll_area.hpp"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace velloran::gui {

ContentScrollArea::ContentScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize ContentScrollArea::sizeHint() const {
    if (widget() == nullptr) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    // Room for the vertical bar, so that the content keeps its width when the bar shows.
    const int bar = verticalScrollBar()->sizeHint().width();
    QSize content = widget()->sizeHint();
    // Wrapped text is as tall as the width it gets makes it, more than the hint may say.
    if (widget()->hasHeightForWidth()) {
        content.setHeight(std::max(content.height(), widget()->heightForWidth(content.width())));
    }
    return content + QSize(frame + bar, frame);
}

bool ContentScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace velloran::gui
