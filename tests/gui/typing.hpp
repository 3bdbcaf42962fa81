#pragma once

#include <QString>

class QLineEdit;

namespace velloran::testing {

// Replaces what `entry` holds with `text`, delivered the way an input method delivers what
// the user composed (full-width digits, ideographic spaces and all).
void commit_text(QLineEdit& entry, const QString& text);

}  // namespace velloran::testing
