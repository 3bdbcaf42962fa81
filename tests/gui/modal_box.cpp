#include "modal_box.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace velloran::testing {

ModalBox close_next_box(const std::function<void()>& open) {
    ModalBox seen;
    // The box's event loop runs this until it finds the box; the timer ends with `open`.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen.shown) return;
        seen.shown = true;
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.text_format = box->textFormat();
        seen.buttons = static_cast<int>(box->buttons().size());
        box->buttons().value(0)->click();
    });
    poll.start(0);
    open();
    poll.stop();
    return seen;
}

}  // namespace velloran::testing
