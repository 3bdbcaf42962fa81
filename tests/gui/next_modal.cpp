#include "next_modal.hpp"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace velloran::testing {

bool inspect_next_modal(const std::function<void()>& open,
                        const std::function<void(QWidget& dialog)>& inspect) {
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || seen) return;
        seen = true;
        inspect(*dialog);
        dialog->reject();
    });
    poll.start(0);
    open();
    poll.stop();
    return seen;
}

}  // namespace velloran::testing
