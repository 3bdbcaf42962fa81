#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "layout/exhibit_lines.hpp"
#include "layout/pdf_writer.hpp"
#include "page_image.hpp"

namespace velloran::pdf {

class PagePainter;

// An exhibit's pages drawn as images, for a preview on screen: the very drawing of the PDF's
// pages, on white paper, at any size. Holds its own copy of the lines and the header, and
// loads the fonts once; a missing font fails the constructor with PdfError, as it fails the
// PDF.
class PageImages {
public:
    PageImages(layout::ExhibitLines lines, std::string software_name,
               std::string software_version);
    ~PageImages();
    PageImages(const PageImages&) = delete;
    PageImages& operator=(const PageImages&) = delete;

    std::size_t page_count() const noexcept;
    // Page `index` (from 0) at `pixels_per_point` pixels to the point, the whole A4 page.
    PageImage draw(std::size_t index, double pixels_per_point);

    // The page's size in points.
    static double page_width() noexcept;
    static double page_height() noexcept;

private:
    layout::ExhibitLines lines_;
    std::string software_name_;
    std::string software_version_;
    std::unique_ptr<PagePainter> painter_;
};

}  // namespace velloran::pdf
