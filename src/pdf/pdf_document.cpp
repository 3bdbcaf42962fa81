/*
 * Streams cairo's PDF output through a memory buffer into the caller's file. Pages are drawn on
 * the context and closed with end_page, then finish writes what remains. cairo calls back into
 * write_bytes whenever it has output, and an exception raised there is stored and thrown again by
 * the next check.
 */
#include "pdf_document.hpp"

#include <cairo-pdf.h>

#include <string>

#include "page_geometry.hpp"
#include "pdf_error.hpp"
#include "platform/native_path.hpp"

namespace velloran::pdf {
namespace {

constexpr std::size_t write_size = 1 << 16;

}  // namespace

PdfDocument::PdfDocument(AtomicFile& file, const std::filesystem::path& path,
                         const PdfInfo& info)
    : path_(path), file_(file) {
    // cairo keeps `this` for its callbacks, so the object must stay at one address for the
    // surface's whole life.
    surface_ = cairo_pdf_surface_create_for_stream(&PdfDocument::write_bytes, this,
                                                   PageGeometry::width, PageGeometry::height);
    context_ = cairo_create(surface_);
    check(cairo_surface_status(surface_));
    cairo_pdf_surface_restrict_to_version(surface_, CAIRO_PDF_VERSION_1_5);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, info.title.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, info.creator.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE,
                                   info.creation_date.c_str());
    cairo_set_source_rgb(context_, 0, 0, 0);
}

PdfDocument::~PdfDocument() {
    // Destroying an unfinished surface makes cairo write out the rest; the flag must be set first
    // so that write_bytes refuses those bytes.
    abandoned_ = true;
    cairo_destroy(context_);
    cairo_surface_destroy(surface_);
}

void PdfDocument::end_page() {
    cairo_show_page(context_);
    check(cairo_status(context_));
}

void PdfDocument::finish() {
    // Finishing sends the closing parts of the PDF through write_bytes, which may leave less than
    // write_size in pending_; hence the flush comes last.
    cairo_surface_finish(surface_);
    check(cairo_surface_status(surface_));
    flush();
}

cairo_status_t PdfDocument::write_bytes(void* closure, const unsigned char* data,
                                        unsigned int length) {
    auto& document = *static_cast<PdfDocument*>(closure);
    if (document.abandoned_ || document.write_fault_) return CAIRO_STATUS_WRITE_ERROR;
    try {
        document.pending_.append(reinterpret_cast<const char*>(data), length);
        if (document.pending_.size() >= write_size) document.flush();
    } catch (...) {
        // cairo is C: the fault waits here until control is back on this side.
        document.write_fault_ = std::current_exception();
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

void PdfDocument::flush() {
    file_.write(pending_);
    pending_.clear();
}

void PdfDocument::check(cairo_status_t status) const {
    // The stored exception goes first because it holds the real cause, where cairo's status would
    // only report a write error.
    if (write_fault_) std::rethrow_exception(write_fault_);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw PdfError("cannot write \"" + text_of_path(path_) + "\": " +
                       cairo_status_to_string(status));
    }
}

}  // namespace velloran::pdf
