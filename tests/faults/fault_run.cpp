#include "faults/fault_run.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include "support/temp_dir.hpp"

namespace velloran::testing {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

int wait_for(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) fail("waitpid");
    }
    return status;
}

// Only async-signal-safe calls between fork and exec; failures end the child with 127.
[[noreturn]] void become_program(char* const* argv, const Fault& fault, const char* out_path,
                                 const char* err_path) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(out_path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(err_path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0) {
        ::_exit(127);
    }
    if (fault.file_size_limit) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = *fault.file_size_limit;
        // An ignored signal stays ignored across exec.
        if (::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(127);
        }
    }
    if (!fault.hold_at_open.empty()) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(127);
        ::raise(SIGSTOP);  // the tracer sets its options here
    }
    ::execv(argv[0], argv);
    ::_exit(127);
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

// Follows the tracee from its first stop to the open of `fault.hold_at_open`, runs
// `while_held` there and lets it go on untraced. Returns whether it was held and the wait
// status when it ended before that.
std::pair<bool, std::optional<int>> hold_at_open(pid_t pid, const Fault& fault) {
    int status = wait_for(pid);
    if (!WIFSTOPPED(status)) return {false, status};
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
        if (!WIFSTOPPED(status)) return {false, status};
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
    return {true, std::nullopt};
}

}  // namespace

FaultRunResult run_with_fault(const std::vector<std::string>& argv, const Fault& fault) {
    const TempDir capture;
    const std::string out_path = capture.at("out");
    const std::string err_path = capture.at("err");
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) fail("fork");
    if (pid == 0) become_program(args.data(), fault, out_path.c_str(), err_path.c_str());

    FaultRunResult result;
    std::optional<int> ended;
    if (!fault.hold_at_open.empty()) std::tie(result.was_held, ended) = hold_at_open(pid, fault);
    const int status = ended ? *ended : wait_for(pid);
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

}  // namespace velloran::testing
