#pragma once

class QCoreApplication;

namespace velloran::gui {

// Installs Qt's own Simplified Chinese texts (the standard buttons, the file choosers) into
// `application`, from Qt's translations folder. Returns false when they are not installed;
// the window then works with Qt's English texts.
bool install_chinese_qt_translations(QCoreApplication& application);

}  // namespace velloran::gui
