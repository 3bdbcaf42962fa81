#pragma once

#include <filesystem>
#include <string_view>

#include "platform/unique_fd.hpp"

namespace velloran::docx {

// Replaces a file whole or not at all. The new content goes to a temporary file in the
// target's folder, which `commit` flushes to disk and renames over the target; until then
// an existing file at the target is untouched, and a writer dropped before its commit (or
// whose commit fails) removes its temporary file.
//
// Failures throw DocxError naming the target and the reason.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(std::string_view bytes);
    void commit();

    // Writes `bytes` to `target` as above, in one step.
    static void replace(const std::filesystem::path& target, std::string_view bytes);

private:
    [[noreturn]] void fail(std::string_view reason) const;
    void remove_temporary() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    UniqueFd fd_;
};

}  // namespace velloran::docx
