#pragma once

namespace velloran::gui {

// Writes the four variables that start-up puts into the process environment, in their
// order, replacing any value already there. Must run before the QApplication exists, since
// the toolkit reads its environment while it starts.
void set_start_up_environment();

}  // namespace velloran::gui
