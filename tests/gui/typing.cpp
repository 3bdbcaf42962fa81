/*
 * Replaces a line edit's text by selecting all of it and sending one input-method commit, as a
 * composed text arrives.
 */
#include "typing.hpp"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace velloran::testing {

void commit_text(QLineEdit& entry, const QString& text) {
    entry.selectAll();
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&entry, &event);
    // An empty commit leaves the selection standing, so it is deleted here.
    if (text.isEmpty()) entry.del();
}

}  // namespace velloran::testing
