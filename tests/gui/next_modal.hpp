#pragma once

#include <functional>

class QWidget;

namespace velloran::testing {

// Runs `open`, which shows a modal dialog; `inspect` sees that dialog from inside its own
// event loop, which is then left by rejecting the dialog. False when no dialog was shown.
bool inspect_next_modal(const std::function<void()>& open,
                        const std::function<void(QWidget& dialog)>& inspect);

}  // namespace velloran::testing
