#pragma once

class QCoreApplication;

namespace velloran::gui {

// The window is Chinese whatever the system's locale: installs Qt's own Simplified Chinese
// texts and the window's, as the program does at start and every test of the window does.
// Returns false when either could not be loaded.
bool install_window_translations(QCoreApplication& application);

// Installs Qt's own Simplified Chinese texts (the standard buttons, the file choosers) into
// `application`, from Qt's translations folder. Returns false when they are not installed;
// the window then works with Qt's English texts.
bool install_chinese_qt_translations(QCoreApplication& application);

// Installs the window's own Simplified Chinese texts, compiled from
// translations/velloran_zh_CN.ts into the program's resources. Returns false when they
// cannot be loaded; the window then shows its English source texts.
bool install_velloran_translations(QCoreApplication& application);

}  // namespace velloran::gui
