#pragma once

#include <windows.h>

namespace velloran::windows {

// Whether a reparse point of this tag is a link the walk must not follow: a symbolic link or
// a junction. Other reparse points (cloud placeholders, deduplicated files) are files.
inline bool is_link_tag(DWORD tag) {
    return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT;
}

}  // namespace velloran::windows
