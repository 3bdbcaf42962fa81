#pragma once

#include <QString>

namespace velloran::testing {

// Points the user's QSettings files (the INI format, which the window uses) at a folder of
// this test program's own, made on the first call and removed when the program ends, so that
// no test reads or writes the settings of the user who runs it. Returns that folder.
QString isolate_user_settings();

}  // namespace velloran::testing
