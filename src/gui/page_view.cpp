#include "page_view.hpp"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

#include <algorithm>
#include <exception>

#include "page_images.hpp"

namespace velloran::gui {
namespace {

// Room around a fitted page, so that its edge shows against the background.
constexpr int fitted_margin = 8;
constexpr double points_per_inch = 72.0;

}  // namespace

PageView::PageView(QWidget* parent) : QScrollArea(parent), page_(new QLabel) {
    setObjectName(QStringLiteral("page_view"));
    page_->setAlignment(Qt::AlignCenter);
    page_->setObjectName(QStringLiteral("page_image"));
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
    setWidget(page_);
    setMinimumSize(300, 360);
    set_fit(true);
}

QSize PageView::sizeHint() const {
    // A page whose text can be read, as tall as the dialog's other parts; the dialog keeps
    // within the screen.
    return {620, 860};
}

void PageView::set_pages(pdf::PageImages* pages) {
    pages_ = pages;
    index_ = 0;
    redraw();
}

void PageView::show_page(std::size_t index) {
    index_ = index;
    redraw();
}

void PageView::set_fit(bool fit) {
    fit_ = fit;
    setWidgetResizable(fit);
    // A fitted page needs no scroll bars, and bars that came and went would change the room
    // it is fitted to.
    const Qt::ScrollBarPolicy bars = fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    redraw();
}

void PageView::show_message(const QString& text) {
    pages_ = nullptr;
    page_->setPixmap({});
    page_->setText(text);
    page_->setWordWrap(true);
}

void PageView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (fit_) redraw();
}

double PageView::fitting_scale() const {
    const QSize room = viewport()->size().shrunkBy({fitted_margin, fitted_margin, fitted_margin,
                                                    fitted_margin});
    return std::max(0.05, std::min(room.width() / pdf::PageImages::page_width(),
                                   room.height() / pdf::PageImages::page_height()));
}

void PageView::redraw() {
    if (pages_ == nullptr || index_ >= pages_->page_count()) {
        page_->setPixmap({});
        return;
    }
    scale_ = fit_ ? fitting_scale() : logicalDpiX() / points_per_inch;
    const double pixel_ratio = devicePixelRatioF();
    try {
        const pdf::PageImage drawn = pages_->draw(index_, scale_ * pixel_ratio);
        QImage image(drawn.pixels.data(), drawn.width, drawn.height, drawn.stride,
                     QImage::Format_RGB32);
        // A copy of its own: `drawn` holds the pixels only until this block ends.
        QPixmap pixmap = QPixmap::fromImage(image.copy());
        pixmap.setDevicePixelRatio(pixel_ratio);
        page_->setPixmap(pixmap);
        if (!fit_) page_->resize(pixmap.deviceIndependentSize().toSize());
    } catch (const std::exception& failure) {
        show_message(QString::fromStdString(failure.what()));
    }
}

}  // namespace velloran::gui
