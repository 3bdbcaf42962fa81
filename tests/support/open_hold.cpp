#include "support/open_hold.hpp"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace velloran::testing {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// The NUL-terminated text at `address` in the stopped tracee, at most 4096 bytes. Words are
// read at aligned addresses, so that none reaches into a page after the text's own.
std::string text_in(pid_t pid, unsigned long long address) {
    constexpr unsigned long long word_size = sizeof(long);
    std::string text;
    unsigned long long word_address = address - address % word_size;
    std::size_t skip = address % word_size;
    while (text.size() < 4096) {
        errno = 0;
        const long word = ::ptrace(PTRACE_PEEKDATA, pid, word_address, nullptr);
        if (errno != 0) break;
        char bytes[sizeof word];
        std::memcpy(bytes, &word, sizeof word);
        for (std::size_t i = skip; i < sizeof word; ++i) {
            if (bytes[i] == '\0') return text;
            text += bytes[i];
        }
        skip = 0;
        word_address += word_size;
    }
    return text;
}

// The path that the tracee is about to open, when this syscall-entry stop is an open.
std::optional<std::string> path_being_opened(pid_t pid) {
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0 ||
        info.op != PTRACE_SYSCALL_INFO_ENTRY) {
        return std::nullopt;
    }
    const auto number = static_cast<long>(info.entry.nr);
    if (number == SYS_openat || number == SYS_openat2) return text_in(pid, info.entry.args[1]);
#ifdef SYS_open
    if (number == SYS_open) return text_in(pid, info.entry.args[0]);
#endif
    return std::nullopt;
}

}  // namespace

int wait_for(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) fail("waitpid");
    }
    return status;
}

HoldOutcome hold_at_open(pid_t pid, const Fault& fault) {
    int status = wait_for(pid);
    if (!WIFSTOPPED(status)) return {.ended_with = status};
    if (::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
                 PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL) != 0) {
        fail("ptrace(PTRACE_SETOPTIONS)");
    }
    int signal_to_pass = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, pid, nullptr, signal_to_pass) != 0) {
            fail("ptrace(PTRACE_SYSCALL)");
        }
        signal_to_pass = 0;
        status = wait_for(pid);
        if (!WIFSTOPPED(status)) return {.ended_with = status};
        const int signal = WSTOPSIG(status);
        if (signal == (SIGTRAP | 0x80)) {
            if (path_being_opened(pid) == fault.hold_at_open) break;
        } else if (signal != SIGTRAP || (status >> 16) == 0) {
            signal_to_pass = signal;  // a signal for the program, not a stop of ours
        }
    }
    try {
        if (fault.while_held) fault.while_held();
    } catch (...) {
        ::kill(pid, SIGKILL);
        wait_for(pid);
        throw;
    }
    if (::ptrace(PTRACE_DETACH, pid, nullptr, nullptr) != 0) fail("ptrace(PTRACE_DETACH)");
    return {.was_held = true};
}

}  // namespace velloran::testing
