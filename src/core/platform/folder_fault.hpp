#pragma once

#include <optional>
#include <string>

namespace velloran {

// Why a path names no folder to work in.
struct FolderFault {
    enum class Kind {
        missing,       // nothing there, or a path through something that is no folder
        not_a_folder,  // a file, or anything but a folder
        unreachable,   // the system refused to look: `error` holds errno
    };

    Kind kind = Kind::missing;
    int error = 0;

    // "does not exist", "is not a folder" or "cannot be reached: Permission denied", as the
    // messages that name the folder go on after its name.
    std::string text() const;
};

// What keeps `path` from being a folder to work in, or none when it is one.
std::optional<FolderFault> folder_fault(const std::string& path);

}  // namespace velloran
