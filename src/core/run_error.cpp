#include "run_error.hpp"

#include <utility>

namespace velloran {

RunError::RunError(RunFailure failure)
    : std::runtime_error(failure.message), failure_(std::move(failure)) {}

RunError RunError::project_folder(const std::string& folder, const FolderFault& fault) {
    return RunError({.kind = RunFailure::Kind::project_folder,
                     .path = folder,
                     .folder_fault = fault,
                     .message = "the project folder \"" + folder + "\" " + fault.text()});
}

}  // namespace velloran
