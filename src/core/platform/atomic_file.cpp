#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "platform/regular_file.hpp"

namespace velloran {
namespace {

std::filesystem::path folder_of(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// A hidden name beside the target that no other writer picks at the same moment.
std::filesystem::path temporary_beside(const std::filesystem::path& target) {
    static std::mt19937_64 generator{std::random_device{}()};
    std::string name = ".";
    name.append(target.filename().string())
        .append(".")
        .append(std::to_string(::getpid()))
        .append("-")
        .append(std::to_string(generator() % 1000000000))
        .append(".tmp");
    return folder_of(target) / name;
}

// The file that writing to `path` reaches: the end of its chain of symbolic links, which may
// not exist yet. The links themselves stay as they are.
std::filesystem::path file_behind_links(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return file;
        const std::filesystem::path link = std::filesystem::read_symlink(file, error);
        if (error) return file;
        file = link.is_absolute() ? link : folder_of(file) / link;
    }
    return file;  // a loop: saving through it fails with the system's own reason
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target)
    : target_(std::move(target)), written_(file_behind_links(target_)) {
    const std::optional<struct stat> existing = check_replaceable();
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = temporary_beside(written_);
        // Mode 0666 lets the umask decide, as for any file the user's programs create.
        const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = UniqueFd(fd);
            if (existing) take_over_owner_and_mode(*existing);
            return;
        }
        if (errno == EEXIST) continue;
        const int error = errno;
        temporary_.clear();
        const std::string folder = folder_of(written_).string();
        if (error == ENOENT) throw SaveError::folder_missing(target_.string(), folder);
        throw SaveError::cannot_create(target_.string(), folder, FileFault::from_errno(error));
    }
    temporary_.clear();
    throw SaveError::no_free_name(target_.string(), folder_of(written_).string());
}

// The file that the save replaces must be one that a plain write could write in place: a
// regular file open to writing. Its status, or none when there is no file yet.
std::optional<struct stat> AtomicFile::check_replaceable() const {
    struct stat status {};
    if (::stat(written_.c_str(), &status) != 0) return std::nullopt;
    if (const auto fault = fault_unless_regular(status)) fail(*fault);
    const int fd = ::open(written_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail(FileFault::from_errno(errno));
    ::close(fd);
    return status;
}

// The new file keeps the permission bits of the one it replaces and, where the rules allow
// (the superuser saving someone else's file), its owner and group.
void AtomicFile::take_over_owner_and_mode(const struct stat& existing) {
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(fd_.get(), existing.st_uid, existing.st_gid);
    }
    if (::fchmod(fd_.get(), existing.st_mode & 07777) != 0) {
        const int error = errno;
        remove_temporary();
        fail(FileFault::from_errno(error));
    }
}

AtomicFile::~AtomicFile() { remove_temporary(); }

void AtomicFile::remove_temporary() noexcept {
    fd_.reset();
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void AtomicFile::fail(const FileFault& fault) const {
    throw SaveError::cannot_write(target_.string(), fault);
}

void AtomicFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd_.get(), bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            remove_temporary();
            fail(FileFault::from_errno(error));
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void AtomicFile::commit() {
    // Flushed before the rename, so that a crash leaves the old file or the whole new one;
    // after a successful fsync, closing reports nothing new.
    if (::fsync(fd_.get()) != 0) {
        const int error = errno;
        remove_temporary();
        fail(FileFault::from_errno(error));
    }
    fd_.reset();
    if (::rename(temporary_.c_str(), written_.c_str()) != 0) {
        const int error = errno;
        remove_temporary();
        fail(error == EISDIR ? FileFault::folder() : FileFault::from_errno(error));
    }
    temporary_.clear();
    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    const int folder = ::open(folder_of(written_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void AtomicFile::replace(const std::filesystem::path& target, std::string_view bytes) {
    AtomicFile file(target);
    file.write(bytes);
    file.commit();
}

}  // namespace velloran
