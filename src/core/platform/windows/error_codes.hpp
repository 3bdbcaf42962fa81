#pragma once

// errno for the Windows API's errors, as the POSIX form of the core's file calls reports them.

namespace velloran::windows {

// The errno value for a GetLastError() code; EIO for one without a counterpart.
int errno_of(unsigned long error) noexcept;
// Sets errno from GetLastError() and gives -1, for a call that failed.
int failed() noexcept;

}  // namespace velloran::windows
