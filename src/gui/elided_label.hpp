#pragma once

#include <QLabel>
#include <QString>

namespace velloran::gui {

// A one-line label that shows a long text, such as a path, with its middle left out when it
// is wider than the label, and the whole text as its tool tip. It takes the width its layout
// gives it and never widens the window for a long text.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void set_full_text(const QString& text);
    const QString& full_text() const noexcept { return full_text_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString full_text_;
};

}  // namespace velloran::gui
