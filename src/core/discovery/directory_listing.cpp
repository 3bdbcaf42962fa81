/*
 * Lists a directory by pulling raw getdents64 records into one buffer and handing them out one at
 * a time. open() gains the descriptor, next() refills the buffer when its records are used up, and
 * the status lookups resolve names relative to that same descriptor, so no full path is needed.
 * Once next() has met the end or an error, it makes no further read.
 */
#include "discovery/directory_listing.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <utility>

namespace velloran {
namespace {

using Kind = DirectoryListing::Kind;
// As much as readdir would take in one call: a typical folder in one read.
constexpr std::size_t buffer_size = 32768;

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

// name.data() is passed on as a C string, so the view must be NUL-terminated, as the names from
// next() are.
Kind status_kind(int fd, std::string_view name, int flags) {
    struct stat status {};
    if (::fstatat(fd, name.data(), &status, flags) != 0) return Kind::unknown;
    return kind_of_mode(status.st_mode);
}

bool is_dot_or_dot_dot(const char* name) noexcept {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

DirectoryListing::DirectoryListing(UniqueFd fd)
    : fd_(std::move(fd)), buffer_(std::make_unique_for_overwrite<char[]>(buffer_size)) {}

std::optional<DirectoryListing> DirectoryListing::open(const std::string& path, bool follow_link) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW);
    UniqueFd fd(::open(path.c_str(), flags));
    if (!fd.is_open()) return std::nullopt;
    return DirectoryListing(std::move(fd));
}

std::optional<DirectoryListing::Entry> DirectoryListing::next() {
    for (;;) {
        if (offset_ >= filled_) {
            if (ended_) return std::nullopt;
            const ssize_t count = ::getdents64(fd_.get(), buffer_.get(), buffer_size);
            // getdents64 returns 0 at the end of the directory and -1 on an error; only the latter
            // sets failed_.
            if (count <= 0) {
                failed_ = count < 0;
                ended_ = true;
                return std::nullopt;
            }
            filled_ = static_cast<std::size_t>(count);
            offset_ = 0;
        }
        const auto* entry = reinterpret_cast<const dirent64*>(buffer_.get() + offset_);
        // Records vary in length, so d_reclen leads to the next one. Advancing before the dot test
        // keeps a skipped entry from being seen again.
        offset_ += entry->d_reclen;
        if (!is_dot_or_dot_dot(entry->d_name)) {
            return Entry{entry->d_name, kind_of_type(entry->d_type)};
        }
    }
}

Kind DirectoryListing::kind_of(const Entry& entry) const {
    return status_kind(fd_.get(), entry.name, AT_SYMLINK_NOFOLLOW);
}

Kind DirectoryListing::target_kind_of(const Entry& entry) const {
    return status_kind(fd_.get(), entry.name, 0);
}

}  // namespace velloran
