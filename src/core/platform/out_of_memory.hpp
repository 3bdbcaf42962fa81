#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace velloran {

// Memory ran out while the program worked on one file. The message names the file, so that
// the user learns which file was too large to work on.
class OutOfMemory : public std::runtime_error {
public:
    explicit OutOfMemory(const std::string& path);

    const std::string& path() const noexcept { return path_; }

private:
    std::string path_;
};

// For a catch block working on the file at `path`: the exception being handled, with a
// std::bad_alloc replaced by an OutOfMemory that names the file.
std::exception_ptr failure_on_file(const std::string& path) noexcept;

}  // namespace velloran
