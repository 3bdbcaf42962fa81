#include "unprivileged.hpp"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

// The failed expectations of the running test so far.
int failed_parts() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) return 0;
    const ::testing::TestResult* result = test->result();
    int failed = 0;
    for (int part = 0; part < result->total_part_count(); ++part) {
        if (result->GetTestPartResult(part).failed()) ++failed;
    }
    return failed;
}

// The child's exit status when an expectation failed in `body`; gtest has printed it, but
// the child's test result dies with the child.
constexpr int body_failed = 4;

}  // namespace

std::string run_unprivileged(const std::function<std::string()>& body) {
    if (::geteuid() != 0) return run_catching(body);

    std::fflush(stdout);  // or the child would print again what is still buffered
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
        const int failed_before = failed_parts();
        const std::string result = run_catching(body);
        std::size_t written = 0;
        while (written < result.size()) {
            const ssize_t count =
                ::write(pipe_ends[1], result.data() + written, result.size() - written);
            if (count <= 0) ::_exit(3);
            written += static_cast<std::size_t>(count);
        }
        std::fflush(stdout);  // gtest's report of a failure in `body`
        // _exit: the parent's objects (temporary folders among them) are not ours to drop.
        ::_exit(failed_parts() > failed_before ? body_failed : 0);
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
    if (WIFEXITED(status) && WEXITSTATUS(status) == body_failed) {
        ADD_FAILURE() << "an expectation failed in the body run as the user nobody (above)";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the unprivileged child failed");
    }
    return result;
}

}  // namespace velloran::testing
