/*
 * Walks one directory through a POSIX directory stream. open() turns a path into a stream that the
 * object then owns, next() hands out one entry at a time with the kind that the listing itself
 * carries, and kind_of() and target_kind_of() ask the file system about an entry by its name. That
 * name points into the stream's own storage, so both questions must come before the following
 * next().
 */
#include "directory_listing.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velloran {
namespace {

using Kind = DirectoryListing::Kind;

Kind kind_of_type(unsigned char type) noexcept {
    switch (type) {
    case DT_DIR: return Kind::directory;
    case DT_REG: return Kind::regular_file;
    case DT_LNK: return Kind::symbolic_link;
    case DT_UNKNOWN: return Kind::unknown;
    default: return Kind::special_file;  // pipes, sockets, character and block devices
    }
}

Kind kind_of_mode(mode_t mode) noexcept {
    if (S_ISDIR(mode)) return Kind::directory;
    if (S_ISREG(mode)) return Kind::regular_file;
    if (S_ISLNK(mode)) return Kind::symbolic_link;
    return Kind::special_file;
}

Kind status_kind(DIR* stream, std::string_view name, int flags) {
    struct stat status {};
    // Looked up relative to the open descriptor, so the directory's path plays no part. The call
    // reads up to a NUL, so a view cut out of a longer string would not do.
    if (::fstatat(::dirfd(stream), name.data(), &status, flags) != 0) return Kind::unknown;
    return kind_of_mode(status.st_mode);
}

bool is_dot_or_dot_dot(const char* name) noexcept {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

std::optional<DirectoryListing> DirectoryListing::open(const std::string& path,
                                                       bool follow_link) {
    // O_NOFOLLOW concerns only the last component of the path; links before it are still followed.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return std::nullopt;
    DIR* stream = ::fdopendir(fd);  // owns the descriptor from here on
    if (stream == nullptr) {
        ::close(fd);
        return std::nullopt;
    }
    return DirectoryListing(stream);
}

std::optional<DirectoryListing::Entry> DirectoryListing::next() {
    for (;;) {
        // readdir returns null both at the end and on an error and leaves errno alone at the end,
        // so only a zero set beforehand tells the two apart.
        errno = 0;
        const dirent* entry = ::readdir(stream_.get());
        if (entry == nullptr) {
            failed_ = errno != 0;
            return std::nullopt;
        }
        if (!is_dot_or_dot_dot(entry->d_name)) {
            return Entry{entry->d_name, kind_of_type(entry->d_type)};
        }
    }
}

DirectoryListing::Kind DirectoryListing::kind_of(const Entry& entry) const {
    return status_kind(stream_.get(), entry.name, AT_SYMLINK_NOFOLLOW);
}

DirectoryListing::Kind DirectoryListing::target_kind_of(const Entry& entry) const {
    return status_kind(stream_.get(), entry.name, 0);
}

}  // namespace velloran
