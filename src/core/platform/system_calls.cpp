#include "platform/system_calls.hpp"

namespace velloran::sys {

int keep_owner_and_mode(int fd, const Status& existing) {
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(fd, existing.st_uid, existing.st_gid);
    }
    return ::fchmod(fd, existing.st_mode & 07777);
}

}  // namespace velloran::sys
