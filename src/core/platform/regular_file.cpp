#include "platform/regular_file.hpp"

#include <algorithm>
#include <cerrno>

#include "platform/system_error_text.hpp"

namespace velloran {

std::string FileFault::reason() const {
    switch (kind_) {
    case Kind::folder:
        return std::string(it_is_a_folder);
    case Kind::not_regular_file:
        return "it is not a regular file";
    case Kind::system_error:
        break;
    }
    return system_error_text(error_);
}

std::optional<FileFault> fault_unless_regular(const sys::Status& status) noexcept {
    if (S_ISDIR(status.st_mode)) return FileFault::folder();
    if (!S_ISREG(status.st_mode)) return FileFault::not_regular_file();
    return std::nullopt;
}

FileResult<OpenedFile> open_regular_file(const char* path, OpenWait wait) {
    int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
    if (wait == OpenWait::never_wait) flags |= O_NONBLOCK;
    UniqueFd fd(sys::open(path, flags));
    if (!fd.is_open()) return FileFault::from_errno(errno);
    sys::Status status{};
    if (sys::fstat(fd.get(), &status) != 0) return FileFault::from_errno(errno);
    if (const auto fault = fault_unless_regular(status)) return *fault;
    return OpenedFile{std::move(fd), static_cast<std::uint64_t>(status.st_size)};
}

ssize_t read_retrying(int fd, void* buffer, std::size_t size) noexcept {
    ssize_t count = 0;
    do {
        count = sys::read(fd, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

FileResult<std::size_t> read_to_end(int fd, std::size_t expected_size, const ReadRoom& room) {
    constexpr std::size_t least_room = 16384;
    std::size_t size = std::max(expected_size + 1, least_room);
    char* bytes = room(size);
    std::size_t done = 0;
    for (;;) {
        if (done == size) bytes = room(size *= 2);
        const ssize_t count = read_retrying(fd, bytes + done, size - done);
        if (count < 0) return FileFault::from_errno(errno);
        if (count == 0) return done;
        done += static_cast<std::size_t>(count);
    }
}

FileResult<std::string> read_to_end(int fd, std::size_t expected_size) {
    std::string bytes;
    auto done = read_to_end(fd, expected_size, [&bytes](std::size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    if (!done) return done.fault();
    bytes.resize(done.value());
    return bytes;
}

}  // namespace velloran
