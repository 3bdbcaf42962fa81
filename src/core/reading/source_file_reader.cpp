#include "reading/source_file_reader.hpp"

#include <algorithm>
#include <cerrno>

#include "platform/regular_file.hpp"
#include "platform/system_error_text.hpp"
#include "processors/source_read_error.hpp"

namespace velloran {

std::string_view SourceFileReader::read(const std::string& path) {
    // Without waiting, so that a named pipe put where a source file was cannot stall the run.
    auto opened = open_regular_file(path.c_str(), OpenWait::never_wait);
    if (!opened) throw SourceReadError::cannot_open(path, opened.fault().reason());
    const int fd = opened.value().fd.get();
    // One byte more than fstat's size, so that the end of the file shows as a read of 0
    // without a second pass over a grown buffer.
    reserve(static_cast<std::size_t>(opened.value().size) + 1);
    std::size_t used = 0;
    while (true) {
        if (used == capacity_) reserve(2 * capacity_);
        const ssize_t count = read_retrying(fd, buffer_.get() + used, capacity_ - used);
        if (count < 0) throw SourceReadError::cannot_read(path, system_error_text(errno));
        if (count == 0) break;
        used += static_cast<std::size_t>(count);
    }
    return {buffer_.get(), used};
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
