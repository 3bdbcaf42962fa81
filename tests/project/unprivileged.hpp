#pragma once

#include <functional>
#include <string>

namespace velloran::testing {

// Runs `body` where file permissions bind and returns its result. For the superuser, whom
// permissions do not bind, that is a child process that has become the user "nobody"
// (uid and gid 65534); the folders the body reads must then be open to others, and so must
// every file the body opens by path, the program's own data folder among them (see
// copy_cli_into for programs that read it). Otherwise `body` simply runs here. An exception
// from `body` comes back as its text, prefixed with "exception: ". An expectation that
// fails in the child fails the calling test as well.
std::string run_unprivileged(const std::function<std::string()>& body);

}  // namespace velloran::testing
