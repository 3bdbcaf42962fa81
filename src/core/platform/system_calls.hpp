#pragma once

// The few calls on files the core makes of the operating system, in their POSIX form: file
// descriptors, errno, struct stat's mode and size. On POSIX systems they are the system's own;
// on Windows (platform/windows/system_calls.cpp) the same calls take UTF-8 paths, reach the
// file system through its wide API and set errno from its errors, so that the code above
// this folder is the same on both.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#ifndef _WIN32
#include <unistd.h>
#endif

#ifdef _WIN32
// What POSIX's open takes that Windows has no flag for: closing on exec and no controlling
// terminal are what Windows does anyway; a file never blocks an open; not following a link
// and insisting on a folder are checked after the open.
#define O_CLOEXEC 0
#define O_NOCTTY 0
#define O_NONBLOCK 0
#define O_NOFOLLOW 0x10000000
#define O_DIRECTORY 0x20000000
#ifndef S_IFLNK
#define S_IFLNK 0xA000
#endif
#ifndef S_ISLNK
#define S_ISLNK(mode) (((mode) & S_IFMT) == S_IFLNK)
#endif
#endif

namespace velloran::sys {

#ifdef _WIN32
using Status = struct _stat64;
#else
using Status = struct stat;
#endif

#ifndef _WIN32

inline int open(const char* path, int flags, mode_t mode = 0666) { return ::open(path, flags, mode); }
inline int close(int fd) { return ::close(fd); }
inline int stat(const char* path, Status* status) { return ::stat(path, status); }
inline int lstat(const char* path, Status* status) { return ::lstat(path, status); }
inline int fstat(int fd, Status* status) { return ::fstat(fd, status); }
inline ssize_t read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
inline ssize_t pread(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
    return ::pread(fd, buffer, size, static_cast<off_t>(offset));
}
inline ssize_t write(int fd, const void* bytes, std::size_t size) { return ::write(fd, bytes, size); }
inline int fsync(int fd) { return ::fsync(fd); }
inline int unlink(const char* path) { return ::unlink(path); }
// Puts `from` in the place of `to`, replacing a file there.
inline int rename(const char* from, const char* to) { return ::rename(from, to); }
inline bool exists(const char* path) { return ::access(path, F_OK) == 0; }
inline long process_id() { return static_cast<long>(::getpid()); }

#else

int open(const char* path, int flags, int mode = 0666);
int close(int fd);
int stat(const char* path, Status* status);
int lstat(const char* path, Status* status);
int fstat(int fd, Status* status);
ssize_t read(int fd, void* buffer, std::size_t size);
ssize_t pread(int fd, void* buffer, std::size_t size, std::uint64_t offset);
ssize_t write(int fd, const void* bytes, std::size_t size);
int fsync(int fd);
int unlink(const char* path);
int rename(const char* from, const char* to);
bool exists(const char* path);
long process_id();

#endif

// Gives the file open as `fd` the permission bits of `existing` and, where the rules allow
// (the superuser saving someone else's file), its owner and group; -1 with errno set when the
// bits cannot be set. Windows files have neither: nothing to do there.
int keep_owner_and_mode(int fd, const Status& existing);

}  // namespace velloran::sys
