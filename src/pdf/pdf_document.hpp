#pragma once

#include <cairo.h>

#include <exception>
#include <filesystem>
#include <string>

#include "pdf_info.hpp"
#include "platform/atomic_file.hpp"

namespace velloran::pdf {

// A PDF of A4 pages being written: cairo's PDF surface streaming into a file that replaces
// its target whole when the caller commits it, like the .docx (see AtomicFile); the caller
// commits after `finish`, so that several files can be put in place together.
class PdfDocument {
public:
    // `path` is the file's target, for messages.
    PdfDocument(AtomicFile& file, const std::filesystem::path& path, const PdfInfo& info);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // What a page is drawn on, in points.
    cairo_t* context() const noexcept { return context_; }
    void end_page();
    // Writes the rest of the file.
    void finish();

private:
    static cairo_status_t write_bytes(void* closure, const unsigned char* data,
                                      unsigned int length);
    void check(cairo_status_t status) const;
    void flush();

    std::filesystem::path path_;
    AtomicFile& file_;
    // cairo hands over a few bytes at a time; they go to the file in large writes.
    std::string pending_;
    std::exception_ptr write_fault_;
    bool abandoned_ = false;  // nothing more is written once the document is given up
    cairo_surface_t* surface_ = nullptr;
    cairo_t* context_ = nullptr;
};

}  // namespace velloran::pdf
