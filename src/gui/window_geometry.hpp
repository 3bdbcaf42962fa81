#pragma once

#include <QPoint>
#include <QSize>

class QLineEdit;

namespace velloran::gui {

// The top-left corner that centres `window` on `screen`. Halves are taken by floor division,
// so a screen narrower than the window gives a position rounded toward minus infinity: a
// 650-pixel window on a 599-pixel screen stands at -26, not -25.
QPoint centered_origin(QSize screen, QSize window);

// The width of `entry` when it shows `characters` average characters of its own font: their
// width, the two pixels QLineEdit keeps between frame and text on either side, any text or
// contents margins, and the frame its style draws around all that.
int entry_width(const QLineEdit& entry, int characters);

}  // namespace velloran::gui
