#include "platform/atomic_file.hpp"

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "platform/native_path.hpp"
#include "platform/regular_file.hpp"
#include "platform/system_calls.hpp"

namespace velloran {
namespace {

std::filesystem::path folder_of(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// A hidden name beside the target that no other writer picks at the same moment.
std::filesystem::path temporary_beside(const std::filesystem::path& target) {
    static std::mt19937_64 generator{std::random_device{}()};
    std::string name = ".";
    name.append(text_of_path(target.filename()))
        .append(".")
        .append(std::to_string(sys::process_id()))
        .append("-")
        .append(std::to_string(generator() % 1000000000))
        .append(".tmp");
    return folder_of(target) / path_of_text(name);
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

AtomicFile::AtomicFile(const std::string& target)
    : target_(path_of_text(target)), written_(file_behind_links(target_)) {
    const std::optional<sys::Status> existing = check_replaceable();
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = temporary_beside(written_);
        // Mode 0666 lets the umask decide, as for any file the user's programs create.
        const int fd = sys::open(text_of_path(temporary_).c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = UniqueFd(fd);
            if (existing) take_over_owner_and_mode(*existing);
            return;
        }
        if (errno == EEXIST) continue;
        const int error = errno;
        temporary_.clear();
        const std::string folder = text_of_path(folder_of(written_));
        if (error == ENOENT) throw SaveError::folder_missing(text_of_path(target_), folder);
        throw SaveError::cannot_create(text_of_path(target_), folder, FileFault::from_errno(error));
    }
    temporary_.clear();
    throw SaveError::no_free_name(text_of_path(target_), text_of_path(folder_of(written_)));
}

// The file that the save replaces must be one that a plain write could write in place: a
// regular file open to writing. Its status, or none when there is no file yet.
std::optional<sys::Status> AtomicFile::check_replaceable() const {
    const std::string written = text_of_path(written_);
    sys::Status status{};
    if (sys::stat(written.c_str(), &status) != 0) return std::nullopt;
    if (const auto fault = fault_unless_regular(status)) fail(*fault);
    const int fd = sys::open(written.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail(FileFault::from_errno(errno));
    sys::close(fd);
    return status;
}

// The new file keeps the permission bits of the one it replaces and, where the rules allow
// (the superuser saving someone else's file), its owner and group.
void AtomicFile::take_over_owner_and_mode(const sys::Status& existing) {
    if (sys::keep_owner_and_mode(fd_.get(), existing) != 0) {
        const int error = errno;
        remove_temporary();
        fail(FileFault::from_errno(error));
    }
}

AtomicFile::~AtomicFile() { remove_temporary(); }

void AtomicFile::remove_temporary() noexcept {
    fd_.reset();
    if (!temporary_.empty()) {
        sys::unlink(text_of_path(temporary_).c_str());
        temporary_.clear();
    }
}

void AtomicFile::fail(const FileFault& fault) const {
    throw SaveError::cannot_write(text_of_path(target_), fault);
}

void AtomicFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = sys::write(fd_.get(), bytes.data(), bytes.size());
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
    if (sys::fsync(fd_.get()) != 0) {
        const int error = errno;
        remove_temporary();
        fail(FileFault::from_errno(error));
    }
    fd_.reset();
    if (sys::rename(text_of_path(temporary_).c_str(), text_of_path(written_).c_str()) != 0) {
        const int error = errno;
        remove_temporary();
        fail(error == EISDIR ? FileFault::folder() : FileFault::from_errno(error));
    }
    temporary_.clear();
    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    const int folder =
        sys::open(text_of_path(folder_of(written_)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        sys::fsync(folder);
        sys::close(folder);
    }
}

void AtomicFile::replace(const std::string& target, std::string_view bytes) {
    AtomicFile file(target);
    file.write(bytes);
    file.commit();
}

}  // namespace velloran
