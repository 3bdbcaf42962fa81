#pragma once

#include <QScrollArea>

namespace velloran::gui {

// A scroll area that asks for the whole size of what it holds, so a window shows its content
// in full where the screen has room and scrolls it only where the screen is too small.
// (QScrollArea's own size hint stops at a few dozen lines of text.) It takes no focus of its
// own: the keyboard goes from the widgets before it straight to those inside.
class ContentScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit ContentScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    // Tells the layout around it of a new size hint when what it holds is laid out anew.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velloran::gui
