// The core's file calls on Windows: UTF-8 paths through the wide API, descriptors of the C
// runtime over the system's handles, errno from the system's errors.
#include "platform/system_calls.hpp"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <string>

#include "platform/windows/error_codes.hpp"
#include "platform/windows/reparse_points.hpp"
#include "platform/windows/wide_text.hpp"

namespace velloran::sys {
namespace {

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::optional<std::wstring> path_for_api(const char* path) {
    auto wide = windows::api_path(path);
    if (!wide) errno = ENOENT;
    return wide;
}

HANDLE handle_of(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

// Whether the open handle is a symbolic link or a junction itself (opened not following it).
bool is_link(HANDLE handle) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) return false;
    return (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && windows::is_link_tag(tag.ReparseTag);
}

int status_of(HANDLE handle, bool as_link, Status* status) {
    *status = Status{};
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        status->st_mode = S_IFCHR;
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) return windows::failed();
    const bool read_only = info.dwFileAttributes & FILE_ATTRIBUTE_READONLY;
    if (as_link && is_link(handle)) {
        status->st_mode = S_IFLNK | 0777;
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        status->st_mode = S_IFDIR | 0755;
    } else {
        status->st_mode = S_IFREG | (read_only ? 0444 : 0644);
        status->st_size = static_cast<__int64>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
    }
    return 0;
}

// Opens for a status only: folders too, and the link itself when `follow` is not set.
int path_status(const char* path, bool follow, Status* status) {
    const auto wide = path_for_api(path);
    if (!wide) return -1;
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const HANDLE handle =
        ::CreateFileW(wide->c_str(), FILE_READ_ATTRIBUTES, share_all, nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return windows::failed();
    const int result = status_of(handle, !follow, status);
    ::CloseHandle(handle);
    return result;
}

DWORD access_of(int flags) {
    if (flags & O_RDWR) return GENERIC_READ | GENERIC_WRITE;
    if (flags & O_WRONLY) return GENERIC_WRITE;
    return GENERIC_READ;
}

DWORD disposition_of(int flags) {
    if (!(flags & O_CREAT)) return (flags & O_TRUNC) ? TRUNCATE_EXISTING : OPEN_EXISTING;
    if (flags & O_EXCL) return CREATE_NEW;
    return (flags & O_TRUNC) ? CREATE_ALWAYS : OPEN_ALWAYS;
}

// What the open leaves to check on the handle: a link where none may be, a file where a
// folder must be.
int refusal_of(HANDLE handle, int flags) {
    if ((flags & O_NOFOLLOW) && is_link(handle)) return ELOOP;
    if (flags & O_DIRECTORY) {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(handle, &info)) return windows::errno_of(::GetLastError());
        if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return ENOTDIR;
    }
    return 0;
}

}  // namespace

// Files are shared for reading, writing and deleting, as POSIX files are: the walk never
// keeps another program from saving, and a file may be replaced while it is read.
int open(const char* path, int flags, int) {
    const auto wide = path_for_api(path);
    if (!wide) return -1;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS;
    if (flags & O_NOFOLLOW) attributes |= FILE_FLAG_OPEN_REPARSE_POINT;
    const HANDLE handle = ::CreateFileW(wide->c_str(), access_of(flags), share_all, nullptr,
                                        disposition_of(flags), attributes, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return windows::failed();
    if (const int refusal = refusal_of(handle, flags); refusal != 0) {
        ::CloseHandle(handle);
        errno = refusal;
        return -1;
    }
    const int mode = ((flags & (O_WRONLY | O_RDWR)) ? (flags & O_RDWR ? _O_RDWR : _O_WRONLY) : _O_RDONLY);
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), mode | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

int close(int fd) { return ::_close(fd); }

int stat(const char* path, Status* status) { return path_status(path, true, status); }

int lstat(const char* path, Status* status) { return path_status(path, false, status); }

int fstat(int fd, Status* status) {
    const HANDLE handle = handle_of(fd);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return -1;
    }
    return status_of(handle, false, status);
}

ssize_t read(int fd, void* buffer, std::size_t size) {
    DWORD got = 0;
    const auto want = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
    if (!::ReadFile(handle_of(fd), buffer, want, &got, nullptr)) {
        if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;
        return windows::failed();
    }
    return static_cast<ssize_t>(got);
}

// An overlapped offset reads from there whatever the handle's own position.
ssize_t pread(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    const auto want = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
    if (!::ReadFile(handle_of(fd), buffer, want, &got, &at)) {
        if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
        return windows::failed();
    }
    return static_cast<ssize_t>(got);
}

ssize_t write(int fd, const void* bytes, std::size_t size) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
    if (!::WriteFile(handle_of(fd), bytes, count, &written, nullptr)) return windows::failed();
    return static_cast<ssize_t>(written);
}

int fsync(int fd) { return ::FlushFileBuffers(handle_of(fd)) ? 0 : windows::failed(); }

int unlink(const char* path) {
    const auto wide = path_for_api(path);
    if (!wide) return -1;
    return ::DeleteFileW(wide->c_str()) ? 0 : windows::failed();
}

// A target another program holds open without sharing its deletion cannot be replaced: the
// move then says "access denied", which is told apart from a real lack of rights by opening
// the target as the move would.
int rename(const char* from, const char* to) {
    const auto wide_from = path_for_api(from);
    const auto wide_to = path_for_api(to);
    if (!wide_from || !wide_to) return -1;
    if (::MoveFileExW(wide_from->c_str(), wide_to->c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED) {
        const HANDLE target = ::CreateFileW(wide_to->c_str(), DELETE, share_all, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (target == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_SHARING_VIOLATION) {
            errno = ETXTBSY;
            return -1;
        }
        if (target != INVALID_HANDLE_VALUE) ::CloseHandle(target);
    }
    errno = windows::errno_of(error);
    return -1;
}

bool exists(const char* path) {
    const auto wide = windows::api_path(path);
    return wide && ::GetFileAttributesW(wide->c_str()) != INVALID_FILE_ATTRIBUTES;
}

long process_id() { return static_cast<long>(::GetCurrentProcessId()); }

int keep_owner_and_mode(int, const Status&) { return 0; }

}  // namespace velloran::sys
