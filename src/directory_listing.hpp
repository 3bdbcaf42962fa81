#pragma once

#include <dirent.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velloran {

// One open directory whose entries come in the order the file system lists them. The
// kind of most entries comes with the listing itself; only symbolic links and entries of
// unknown kind cost a status call, and only when the caller asks.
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
    struct Closer {
        void operator()(DIR* stream) const noexcept { ::closedir(stream); }
    };

    explicit DirectoryListing(DIR* stream) noexcept : stream_(stream) {}

    std::unique_ptr<DIR, Closer> stream_;
    bool failed_ = false;
};

}  // namespace velloran
