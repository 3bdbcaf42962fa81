#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/unique_fd.hpp"

namespace velloran {

// One open directory whose entries come in the order the file system lists them. The kind
// of most entries comes with the listing itself; only symbolic links and entries of unknown
// kind cost a status call, and only when the caller asks.
//
// Entries are read with getdents64 into a buffer of our own rather than through
// opendir/readdir: on a tree of 5 000 folders that spares fdopendir's three extra system
// calls per folder and readdir's per-entry locking, about a quarter of the whole walk
// (figures in bench/bench_discovery.cpp). On Windows (directory_listing_windows.cpp) they
// come from FindFirstFileExW, with their kind; symbolic links and junctions are links.
class DirectoryListing {
public:
    enum class Kind { directory, regular_file, symbolic_link, special_file, unknown };

    struct Entry {
        std::string_view name;  // NUL-terminated; valid until the next call of next()
        Kind kind;
    };

    // Opens the directory at `path`; a symbolic link at `path` itself is followed only
    // when `follow_link` is set. Nothing when it cannot be opened as a directory.
    static std::optional<DirectoryListing> open(const std::string& path, bool follow_link);

    // The next entry other than "." and "..", nothing at the end or on an error.
    std::optional<Entry> next();
    // Whether listing stopped on an error rather than at the end.
    bool failed() const noexcept { return failed_; }

    // What `entry` is, not following a symbolic link.
    Kind kind_of(const Entry& entry) const;
    // What `entry` leads to, following symbolic links; unknown when that fails, as for a
    // dangling link.
    Kind target_kind_of(const Entry& entry) const;

private:
#ifdef _WIN32
    struct FindCloser {
        void operator()(void* find) const noexcept;
    };
    struct Found;  // the system's record of the entry found last
    struct FoundDeleter {
        void operator()(Found* found) const noexcept;
    };

    DirectoryListing(std::string folder, std::unique_ptr<void, FindCloser> find,
                     std::unique_ptr<Found, FoundDeleter> found);

    std::string folder_;
    std::unique_ptr<void, FindCloser> find_;
    std::unique_ptr<Found, FoundDeleter> found_;
    bool found_is_next_ = true;  // the entry found by opening is still to be given
    std::string name_;           // the entry given last, in UTF-8
    Kind kind_ = Kind::unknown;
#else
    explicit DirectoryListing(UniqueFd fd);

    UniqueFd fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t filled_ = 0;
    std::size_t offset_ = 0;
#endif
    bool failed_ = false;
    bool ended_ = false;
};

}  // namespace velloran
