#include "reading/source_file_reader.hpp"

#include <algorithm>

#include "platform/regular_file.hpp"
#include "processors/source_read_error.hpp"

namespace velloran {

std::string_view SourceFileReader::read(const std::string& path) {
    // Without waiting, so that a named pipe put where a source file was cannot stall the run.
    auto opened = open_regular_file(path.c_str(), OpenWait::never_wait);
    if (!opened) throw SourceReadError::cannot_open(path, opened.fault());
    return read(path, opened.value());
}

std::string_view SourceFileReader::read(const std::string& path, const OpenedFile& file) {
    auto read = read_to_end(file.fd.get(), file.size, [this](std::size_t size) {
        reserve(size);
        return buffer_.get();
    });
    if (!read) throw SourceReadError::cannot_read(path, read.fault());
    return {buffer_.get(), read.value()};
}

void SourceFileReader::release_if_larger_than(std::size_t size) noexcept {
    if (capacity_ <= size) return;
    buffer_.reset();
    capacity_ = 0;
}

// Keeps what the buffer holds: a file that grew while it was read is read on into more room.
void SourceFileReader::reserve(std::size_t size) {
    if (size <= capacity_) return;
    auto grown = std::make_unique_for_overwrite<char[]>(size);
    if (buffer_) std::copy_n(buffer_.get(), capacity_, grown.get());
    buffer_ = std::move(grown);
    capacity_ = size;
}

}  // namespace velloran
