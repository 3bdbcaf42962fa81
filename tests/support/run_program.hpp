#pragma once

#include <sys/resource.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velloran::testing {

// A fault that strikes a program from outside, in ways that bind the superuser too, who
// ignores file permissions.
struct Fault {
    static Fault none() { return {}; }
    static Fault file_size_limit_of(rlim_t bytes) {
        Fault fault;
        fault.file_size_limit = bytes;
        return fault;
    }
    static Fault address_space_limit_of(rlim_t bytes) {
        Fault fault;
        fault.address_space_limit = bytes;
        return fault;
    }
    static Fault hold_at_open_of(std::string path, std::function<void()> action) {
        Fault fault;
        fault.hold_at_open = std::move(path);
        fault.while_held = std::move(action);
        return fault;
    }

    // The largest file the program may write (RLIMIT_FSIZE). SIGXFSZ is ignored, so a write
    // beyond it fails with EFBIG instead of killing the program.
    std::optional<rlim_t> file_size_limit;
    // The most memory the program may map (RLIMIT_AS): an allocation beyond it fails, as it
    // does when the machine runs out of memory, while the rest of the machine is spared.
    std::optional<rlim_t> address_space_limit;
    // The program is held at its first open of exactly this path, before the open takes
    // place, while `while_held` changes the file system; then it runs on untraced.
    std::string hold_at_open;
    std::function<void()> while_held;
};

struct ProgramResult {
    int exit_code = -1;     // -1 when the program did not exit normally
    std::string out;        // what it wrote to standard output
    std::string err;        // what it wrote to standard error
    bool was_held = false;  // it did open the fault's `hold_at_open`, and was held there
};

// Runs `argv` (the program looked up on PATH unless it holds a "/") to its end under
// `fault`, with no shell, standard input from /dev/null and the two output streams captured
// apart.
ProgramResult run_program(const std::vector<std::string>& argv,
                          const Fault& fault = Fault::none());

}  // namespace velloran::testing
