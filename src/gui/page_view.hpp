#pragma once

#include <QScrollArea>

#include <cstddef>

class QLabel;

namespace velloran::pdf {
class PageImages;
}

namespace velloran::gui {

// One page of the exhibit on screen, drawn by the PDF's own drawing code: either fitted whole
// into the view (redrawn at the view's size whenever it changes) or at its real size, scrolled.
class PageView : public QScrollArea {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);

    // `pages` must outlive the view or be replaced first; nullptr shows nothing.
    void set_pages(pdf::PageImages* pages);
    void show_page(std::size_t index);
    void set_fit(bool fit);
    // Shown instead of a page, when the pages cannot be drawn.
    void show_message(const QString& text);

    // The scale of the page last drawn, in pixels per point.
    double scale() const noexcept { return scale_; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    double fitting_scale() const;

    QLabel* page_;
    pdf::PageImages* pages_ = nullptr;
    std::size_t index_ = 0;
    bool fit_ = true;
    double scale_ = 0;
};

}  // namespace velloran::gui
