#pragma once

#include <stdexcept>

#include "run_failure.hpp"

namespace velloran {

// A failure of the run's own steps (a project folder that is none, an exhibit with nothing
// to show, a first file it cannot put first), carrying its kind and values; what() is the
// failure's message.
class RunError : public std::runtime_error {
public:
    explicit RunError(RunFailure failure);

    const RunFailure& failure() const noexcept { return failure_; }

    // The project folder `folder` is no folder to work in.
    static RunError project_folder(const std::string& folder, const FolderFault& fault);

private:
    RunFailure failure_;
};

}  // namespace velloran
