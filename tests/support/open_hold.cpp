#include "support/open_hold.hpp"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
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

// The threads of a traced program, followed from stop to stop until the program ends.
class TracedThreads {
public:
    struct Stop {
        pid_t thread;
        int signal;          // as the stop reports it
        int signal_to_pass;  // for the program, or 0 for a stop of the tracing itself
    };

    explicit TracedThreads(pid_t program) : program_(program) { known_.insert(program); }

    // The next stop of any thread; nothing once the program has ended.
    std::optional<Stop> next_stop() {
        for (;;) {
            int status = 0;
            const pid_t thread = ::waitpid(-1, &status, __WALL);
            if (thread < 0) {
                if (errno == EINTR) continue;
                fail("waitpid");
            }
            if (!WIFSTOPPED(status)) {
                if (thread != program_) {  // a thread ended
                    known_.erase(thread);
                    continue;
                }
                exit_status_ = status;
                return std::nullopt;
            }
            const int signal = WSTOPSIG(status);
            // A new thread's first stop is the tracing's own SIGSTOP.
            const bool first_stop = known_.insert(thread).second;
            const bool ours = signal == (SIGTRAP | 0x80) || (signal == SIGTRAP && status >> 16) ||
                              (first_stop && signal == SIGSTOP);
            return Stop{thread, signal, ours ? 0 : signal};
        }
    }

    void resume(pid_t thread, int signal, int request) {
        // A thread killed meanwhile is gone: nothing is left to resume.
        if (::ptrace(static_cast<__ptrace_request>(request), thread, nullptr, signal) != 0 &&
            errno != ESRCH) {
            fail("ptrace(resume)");
        }
    }

    // Lets every thread go, so that the program runs on untraced (a leak check at its end
    // cannot work under a tracer). A thread can only be let go while it is stopped: each goes
    // at its next stop, and the program's first thread last, since its end must reach the
    // program's parent, not this loop. The program's end, when it ended meanwhile.
    std::optional<int> let_go(pid_t held) {
        release(held, 0);
        while (known_.contains(program_)) {
            const auto stop = next_stop();
            if (!stop) return exit_status_;
            release(stop->thread, stop->signal_to_pass);
        }
        return std::nullopt;
    }

    int exit_status() const noexcept { return exit_status_; }

private:
    void release(pid_t thread, int signal) {
        if (thread == program_ && known_.size() > 1) {
            resume(thread, signal, PTRACE_SYSCALL);
            return;
        }
        if (::ptrace(PTRACE_DETACH, thread, nullptr, signal) != 0 && errno != ESRCH) {
            fail("ptrace(PTRACE_DETACH)");
        }
        known_.erase(thread);
    }

    pid_t program_;
    std::set<pid_t> known_;
    int exit_status_ = 0;
};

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
    // Every thread the program starts is traced too: any of them may open the file.
    if (::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
                 PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_TRACECLONE |
                     PTRACE_O_EXITKILL) != 0) {
        fail("ptrace(PTRACE_SETOPTIONS)");
    }
    TracedThreads threads(pid);
    threads.resume(pid, 0, PTRACE_SYSCALL);
    pid_t held = 0;
    for (;;) {
        const auto stop = threads.next_stop();
        if (!stop) return {.ended_with = threads.exit_status()};
        if (stop->signal == (SIGTRAP | 0x80) &&
            path_being_opened(stop->thread) == fault.hold_at_open) {
            held = stop->thread;
            break;
        }
        threads.resume(stop->thread, stop->signal_to_pass, PTRACE_SYSCALL);
    }
    try {
        if (fault.while_held) fault.while_held();
    } catch (...) {
        ::kill(pid, SIGKILL);
        threads.let_go(held);
        throw;
    }
    return {.was_held = true, .ended_with = threads.let_go(held)};
}

}  // namespace velloran::testing
