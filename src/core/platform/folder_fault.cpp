#include "platform/folder_fault.hpp"

#include <cerrno>

#include "platform/system_calls.hpp"
#include "platform/system_error_text.hpp"

namespace velloran {

std::string FolderFault::text() const {
    switch (kind) {
    case Kind::missing:
        return "does not exist";
    case Kind::not_a_folder:
        return "is not a folder";
    case Kind::unreachable:
        break;
    }
    return "cannot be reached: " + system_error_text(error);
}

std::optional<FolderFault> folder_fault(const std::string& path) {
    sys::Status status{};
    if (sys::stat(path.c_str(), &status) != 0) {
        using Kind = FolderFault::Kind;
        if (errno == ENOENT || errno == ENOTDIR) return FolderFault{.kind = Kind::missing};
        return FolderFault{.kind = Kind::unreachable, .error = errno};
    }
    if (!S_ISDIR(status.st_mode)) return FolderFault{.kind = FolderFault::Kind::not_a_folder};
    return std::nullopt;
}

}  // namespace velloran
