#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace velloran::testing {

// What a real message box showed.
struct ModalBox {
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    Qt::TextFormat text_format = Qt::AutoText;
    int buttons = 0;
};

// Calls `open`, which is expected to show a modal message box and wait for it; reads the
// box from inside its own event loop and presses its button, so `open` returns. Gives
// `shown` false when `open` returned without showing one.
ModalBox close_next_box(const std::function<void()>& open);

}  // namespace velloran::testing
