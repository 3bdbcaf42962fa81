#pragma once

#include <string>
#include <string_view>

#include "platform/unique_fd.hpp"

namespace velloran::fuzz {

// An anonymous in-memory file holding given bytes, reachable by a path, so that the
// readers under test open it like any source file without touching the disk.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes);

    const std::string& path() const noexcept { return path_; }

private:
    UniqueFd fd_;
    std::string path_;
};

}  // namespace velloran::fuzz
