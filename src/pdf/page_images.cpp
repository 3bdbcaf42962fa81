/*
 * Renders one exhibit page at a time into a pixel buffer by pointing a cairo image surface at the
 * buffer and handing the context to the shared page painter. The scale set on the context turns
 * the painter's points into pixels, so the painter knows nothing of the resolution. Calls to draw
 * on one object share the painter's line buffers and must not overlap.
 */
#include "page_images.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "page_geometry.hpp"
#include "page_painter.hpp"
#include "pdf_error.hpp"

namespace velloran::pdf {
namespace {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

}  // namespace

// The header is built from the members because the parameters are already moved from by then; this
// relies on both strings being declared before painter_.
PageImages::PageImages(layout::ExhibitLines lines, std::string software_name,
                       std::string software_version)
    : lines_(std::move(lines)),
      software_name_(std::move(software_name)),
      software_version_(std::move(software_version)),
      painter_(std::make_unique<PagePainter>(layout::PdfHeader{
          .software_name = software_name_, .software_version = software_version_})) {}

PageImages::~PageImages() = default;

std::size_t PageImages::page_count() const noexcept { return pdf::page_count(lines_); }

double PageImages::page_width() noexcept { return PageGeometry::width; }
double PageImages::page_height() noexcept { return PageGeometry::height; }

PageImage PageImages::draw(std::size_t index, double pixels_per_point) {
    PageImage image;
    // At 1 pixel to the point, 595.3 by 841.9 points become 595 by 842 pixels; a tiny scale still
    // gives one pixel each way.
    image.width = std::max(1, static_cast<int>(std::lround(PageGeometry::width * pixels_per_point)));
    image.height =
        std::max(1, static_cast<int>(std::lround(PageGeometry::height * pixels_per_point)));
    image.stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, image.width);
    image.pixels.resize(static_cast<std::size_t>(image.stride) * image.height);

    // The surface draws straight into image.pixels without owning it, so the vector must not be
    // resized while the surface is in use.
    const std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(cairo_image_surface_create_for_data(
        image.pixels.data(), CAIRO_FORMAT_RGB24, image.width, image.height, image.stride));
    const std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
    cairo_scale(context.get(), pixels_per_point, pixels_per_point);
    painter_->draw_page(context.get(), page_lines(lines_, index), index + 1);
    cairo_surface_flush(surface.get());
    // A cairo context keeps its first error, so this one check covers the calls made on it above.
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS) {
        throw PdfError(std::string("cannot draw page ") + std::to_string(index + 1) + ": " +
                       cairo_status_to_string(status));
    }
    return image;
}

}  // namespace velloran::pdf
