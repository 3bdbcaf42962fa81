#include "support/run_program.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/unique_fd.hpp"
#include "support/open_hold.hpp"
#include "support/temp_dir.hpp"

namespace velloran::testing {
namespace {

struct Capture {
    const char* out_path;
    const char* err_path;
    int exec_error_fd;  // close-on-exec: it carries errno back only when the exec fails
};

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

bool redirect_streams(const Capture& capture) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(capture.out_path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(capture.err_path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    return in >= 0 && out >= 0 && err >= 0 && ::dup2(in, 0) >= 0 && ::dup2(out, 1) >= 0 &&
           ::dup2(err, 2) >= 0;
}

bool apply_file_size_limit(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    // An ignored signal stays ignored across exec.
    return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool apply_address_space_limit(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

// Only async-signal-safe calls between fork and exec; failures end the child with 127.
[[noreturn]] void become_program(char* const* argv, const Fault& fault, const Capture& capture) {
    bool ready = redirect_streams(capture);
    if (ready && fault.file_size_limit) ready = apply_file_size_limit(*fault.file_size_limit);
    if (ready && fault.address_space_limit) {
        ready = apply_address_space_limit(*fault.address_space_limit);
    }
    if (ready && !fault.hold_at_open.empty()) {
        ready = ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0;
        if (ready) ::raise(SIGSTOP);  // the tracer sets its options here
    }
    if (ready) ::execvp(argv[0], argv);
    const int error = errno;
    [[maybe_unused]] const auto written = ::write(capture.exec_error_fd, &error, sizeof error);
    ::_exit(127);
}

// The errno of a child that could not become its program, or 0 when the exec took place.
int exec_error(const UniqueFd& reader) {
    int error = 0;
    const auto count = ::read(reader.get(), &error, sizeof error);
    return count == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

ProgramResult run_program(const std::vector<std::string>& argv, const Fault& fault) {
    // The streams go to files rather than pipes, so a chatty program never blocks on a full
    // pipe while we wait for it, and the two streams stay apart.
    const TempDir capture_dir;
    const std::string out_path = capture_dir.at("out");
    const std::string err_path = capture_dir.at("err");
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int exec_pipe[2];
    if (::pipe2(exec_pipe, O_CLOEXEC) != 0) fail("pipe2");
    const UniqueFd exec_error_reader(exec_pipe[0]);
    UniqueFd exec_error_writer(exec_pipe[1]);

    const pid_t pid = ::fork();
    if (pid < 0) fail("fork");
    if (pid == 0) {
        become_program(args.data(), fault, {out_path.c_str(), err_path.c_str(), exec_pipe[1]});
    }
    exec_error_writer.reset();  // so that the reader sees the end once the child has exec'd

    ProgramResult result;
    HoldOutcome hold;
    if (!fault.hold_at_open.empty()) hold = hold_at_open(pid, fault);
    result.was_held = hold.was_held;
    const int status = hold.ended_with ? *hold.ended_with : wait_for(pid);
    if (const int error = exec_error(exec_error_reader); error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + argv.front());
    }
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

}  // namespace velloran::testing
