// Folder listings on Windows: FindFirstFileExW gives each entry with its attributes, so
// its kind costs no further call; symbolic links and junctions are links, never followed by
// the listing itself.
#include <windows.h>

#include <utility>

#include "discovery/directory_listing.hpp"
#include "platform/path_join.hpp"
#include "platform/system_calls.hpp"
#include "platform/windows/reparse_points.hpp"
#include "platform/windows/wide_text.hpp"

namespace velloran {

struct DirectoryListing::Found {
    WIN32_FIND_DATAW data{};
};

void DirectoryListing::FindCloser::operator()(void* find) const noexcept { ::FindClose(find); }

void DirectoryListing::FoundDeleter::operator()(Found* found) const noexcept { delete found; }

namespace {

using Kind = DirectoryListing::Kind;

Kind kind_of_data(const WIN32_FIND_DATAW& data) {
    // The link test comes first because a link to a folder carries the directory attribute too.
    // dwReserved0 holds the reparse tag only when the reparse attribute is set, hence the order
    // within the condition; reparse points with other tags fall through to the tests below.
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && windows::is_link_tag(data.dwReserved0)) {
        return Kind::symbolic_link;
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Kind::directory;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return Kind::special_file;
    return Kind::regular_file;
}

Kind kind_of_mode(unsigned mode) {
    if (S_ISLNK(mode)) return Kind::symbolic_link;
    if (S_ISDIR(mode)) return Kind::directory;
    if (S_ISREG(mode)) return Kind::regular_file;
    return Kind::special_file;
}

bool is_dot_or_dot_dot(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

}  // namespace

DirectoryListing::DirectoryListing(std::string folder, std::unique_ptr<void, FindCloser> find,
                                   std::unique_ptr<Found, FoundDeleter> found)
    : folder_(std::move(folder)), find_(std::move(find)), found_(std::move(found)) {
    // A null handle stands for a folder with no entries: the listing starts out ended, so next()
    // never passes null to FindNextFileW.
    found_is_next_ = find_ != nullptr;
    ended_ = find_ == nullptr;
}

std::optional<DirectoryListing> DirectoryListing::open(const std::string& path, bool follow_link) {
    sys::Status status{};
    if (sys::lstat(path.c_str(), &status) != 0) return std::nullopt;
    // lstat shows the link itself; stat then replaces the status with its target's, so a dangling
    // link is refused here and a link to a file by the directory test below.
    if (S_ISLNK(status.st_mode)) {
        if (!follow_link || sys::stat(path.c_str(), &status) != 0) return std::nullopt;
    }
    if (!S_ISDIR(status.st_mode)) return std::nullopt;
    const auto wide = windows::api_path(path);
    if (!wide) return std::nullopt;
    std::unique_ptr<Found, FoundDeleter> found(new Found);
    const HANDLE find = ::FindFirstFileExW((*wide + L"\\*").c_str(), FindExInfoBasic, &found->data,
                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    // The failure value is INVALID_HANDLE_VALUE, not null, so it must be caught before the handle
    // goes into a unique_ptr, which would otherwise try to close it.
    if (find == INVALID_HANDLE_VALUE) {
        // A folder without even "." (a drive's root may be one) lists nothing.
        if (::GetLastError() != ERROR_FILE_NOT_FOUND) return std::nullopt;
        return DirectoryListing(path, nullptr, std::move(found));
    }
    return DirectoryListing(path, std::unique_ptr<void, FindCloser>(find), std::move(found));
}

std::optional<DirectoryListing::Entry> DirectoryListing::next() {
    for (;;) {
        if (ended_) return std::nullopt;
        // FindFirstFileExW has already filled the record once; that entry is handed out before
        // another is asked for.
        if (!found_is_next_ && !::FindNextFileW(find_.get(), &found_->data)) {
            failed_ = ::GetLastError() != ERROR_NO_MORE_FILES;
            ended_ = true;
            return std::nullopt;
        }
        // Cleared before the dot test, so that the continue moves on to a new record instead of
        // testing the same one forever.
        found_is_next_ = false;
        if (is_dot_or_dot_dot(found_->data.cFileName)) continue;
        // Kept in a member because the returned entry only views the text; the next entry
        // overwrites it.
        name_ = windows::utf8_of(found_->data.cFileName);
        kind_ = kind_of_data(found_->data);
        return Entry{name_, kind_};
    }
}

Kind DirectoryListing::kind_of(const Entry& entry) const { return entry.kind; }

Kind DirectoryListing::target_kind_of(const Entry& entry) const {
    sys::Status status{};
    if (sys::stat(path_join(folder_, entry.name).c_str(), &status) != 0) return Kind::unknown;
    return kind_of_mode(status.st_mode);
}

}  // namespace velloran
