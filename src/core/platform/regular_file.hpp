#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/system_calls.hpp"
#include "platform/unique_fd.hpp"

namespace velloran {

// Why a file was not opened or read. Callers put reason() into their own messages, as in
// "cannot read \"/p/x\": it is a folder".
class FileFault {
public:
    enum class Kind {
        system_error,      // the system refused: error() holds errno
        folder,            // the path names a folder
        not_regular_file,  // a named pipe, socket or device
    };

    static FileFault from_errno(int error) noexcept { return FileFault(Kind::system_error, error); }
    static FileFault folder() noexcept { return FileFault(Kind::folder, 0); }
    static FileFault not_regular_file() noexcept { return FileFault(Kind::not_regular_file, 0); }

    Kind kind() const noexcept { return kind_; }
    int error() const noexcept { return error_; }  // 0 unless kind() is system_error
    // "it is a folder", "it is not a regular file", or the system's words for error().
    std::string reason() const;

private:
    FileFault(Kind kind, int error) noexcept : kind_(kind), error_(error) {}

    Kind kind_;
    int error_;
};

// The words for a folder where a file was wanted, in every message that refuses one.
inline constexpr std::string_view it_is_a_folder = "it is a folder";

// A value, or the fault that kept it from being made (std::expected is C++23).
template <typename T>
class FileResult {
public:
    FileResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    FileResult(FileFault fault) : state_(std::in_place_index<1>, fault) {}

    bool has_value() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }

    // Only when has_value().
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    // Only when !has_value().
    const FileFault& fault() const { return std::get<1>(state_); }

private:
    std::variant<T, FileFault> state_;
};

// The fault of a file with this status, if it is not a regular file.
std::optional<FileFault> fault_unless_regular(const sys::Status& status) noexcept;

// Whether opening may wait. A named pipe without a writer, opened for reading, blocks until
// a writer comes; `never_wait` opens with O_NONBLOCK so that it is refused at once instead
// (the flag stays set, which changes nothing for a regular file).
enum class OpenWait { may_wait, never_wait };

struct OpenedFile {
    UniqueFd fd;
    std::uint64_t size = 0;  // as fstat reported it just after opening
};

// Opens `path` read-only (close-on-exec, never as a controlling terminal), following
// symbolic links, and refuses what fstat then shows to be a folder or anything but a
// regular file. The kind is checked on the opened file, so nothing can be swapped in
// between the check and the reading.
FileResult<OpenedFile> open_regular_file(const char* path, OpenWait wait);

// read(2), retried while a signal interrupts it: the count of bytes read, 0 at the end of
// the file, or -1 with errno set.
ssize_t read_retrying(int fd, void* buffer, std::size_t size) noexcept;

// Memory that a read fills: `room(size)` makes it hold at least `size` bytes, keeping the
// bytes it holds, and gives their start.
using ReadRoom = std::function<char*(std::size_t size)>;

// Reads everything from the current position of `fd` to the end of the file into the memory
// that `room` gives, and returns how many bytes that is. `expected_size` (fstat's size, say)
// sizes the first request, one byte past it, so that the end of the file shows in the first
// pass; the reading goes on to the end anyway, doubling the room when it is full.
FileResult<std::size_t> read_to_end(int fd, std::size_t expected_size, const ReadRoom& room);

// The same into a string of its own.
FileResult<std::string> read_to_end(int fd, std::size_t expected_size = 0);

}  // namespace velloran
