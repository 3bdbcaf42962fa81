#pragma once

#include <sys/types.h>

#include <optional>

#include "support/run_program.hpp"

// The ptrace side of a run held at an open: the child asked to be traced and stopped itself
// before its exec.
namespace velloran::testing {

// The wait status of `pid` once it changes state, waiting through interruptions.
int wait_for(pid_t pid);

struct HoldOutcome {
    bool was_held = false;
    std::optional<int> ended_with{};  // the wait status, when the program ended before the open
};

// Follows the traced child from its first stop to its open of `fault.hold_at_open`, runs
// `fault.while_held` there and lets it go on untraced.
HoldOutcome hold_at_open(pid_t pid, const Fault& fault);

}  // namespace velloran::testing
