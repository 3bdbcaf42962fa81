#include "unprivileged.hpp"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <stdexcept>

namespace velloran::testing {
namespace {

std::string run_catching(const std::function<std::string()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        return std::string("exception: ") + error.what();
    }
}

}  // namespace

std::string run_unprivileged(const std::function<std::string()>& body) {
    if (::geteuid() != 0) return run_catching(body);

    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        ::close(pipe_ends[0]);
        constexpr uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            ::_exit(2);
        }
        const std::string result = run_catching(body);
        std::size_t written = 0;
        while (written < result.size()) {
            const ssize_t count =
                ::write(pipe_ends[1], result.data() + written, result.size() - written);
            if (count <= 0) ::_exit(3);
            written += static_cast<std::size_t>(count);
        }
        // _exit: the parent's objects (temporary folders among them) are not ours to drop.
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string result;
    char block[4096];
    ssize_t count = 0;
    while ((count = ::read(pipe_ends[0], block, sizeof block)) > 0) {
        result.append(block, static_cast<std::size_t>(count));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the unprivileged child failed");
    }
    return result;
}

}  // namespace velloran::testing
