#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/regular_file.hpp"
#include "platform/save_error.hpp"
#include "platform/system_calls.hpp"
#include "platform/unique_fd.hpp"

namespace velloran {

// Replaces a file whole or not at all. The new content goes to a temporary file in the
// target's folder, which `commit` flushes to disk and renames over the target; until then
// an existing file at the target is untouched, and a writer dropped before its commit (or
// whose commit fails) removes its temporary file.
//
// To the user it is the same as writing the file in place: a symbolic link is followed and
// its target replaced, the link left as it was; the new file keeps the old one's permission
// bits; and a file that a plain write could not write (not a regular file, or not open to
// writing) is refused before anything is written.
//
// Failures throw SaveError naming the target and the reason.
class AtomicFile {
public:
    // `target` is UTF-8 text: a std::filesystem::path would be read in the system's narrow
    // encoding on Windows, which is not UTF-8 (text_of_path gives its UTF-8).
    explicit AtomicFile(const std::string& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(std::string_view bytes);
    void commit();

    // Writes `bytes` to `target` as above, in one step.
    static void replace(const std::string& target, std::string_view bytes);

private:
    std::optional<sys::Status> check_replaceable() const;
    void take_over_owner_and_mode(const sys::Status& existing);
    [[noreturn]] void fail(const FileFault& fault) const;
    void remove_temporary() noexcept;

    std::filesystem::path target_;
    // Where the bytes go: the target, or the file at the end of its symbolic links.
    std::filesystem::path written_;
    std::filesystem::path temporary_;
    UniqueFd fd_;
};

}  // namespace velloran
