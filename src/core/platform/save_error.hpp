#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/regular_file.hpp"

namespace velloran {

// A file that could not be saved: the message names the target and says why, and the same
// is kept as data (the step that failed, the folder, the system's refusal), for a front end
// that words it itself.
class SaveError : public std::runtime_error {
public:
    enum class Step {
        find_folder,     // the target's folder, folder(), does not exist
        create_file,     // no file could be made in folder(): fault() says why
        find_free_name,  // every temporary name tried in folder() was taken
        write_file,      // the target cannot be replaced, or writing it failed: fault() says why
    };

    static SaveError folder_missing(const std::string& target, const std::string& folder);
    static SaveError cannot_create(const std::string& target, const std::string& folder,
                                   const FileFault& fault);
    static SaveError no_free_name(const std::string& target, const std::string& folder);
    static SaveError cannot_write(const std::string& target, const FileFault& fault);

    const std::string& target() const noexcept { return target_; }
    Step step() const noexcept { return step_; }
    // The folder the save writes in; empty for write_file.
    const std::string& folder() const noexcept { return folder_; }
    // Why the system refused, or that the target is a folder or no regular file.
    const std::optional<FileFault>& fault() const noexcept { return fault_; }

private:
    SaveError(std::string target, Step step, std::string folder, std::optional<FileFault> fault,
              const std::string& reason);

    std::string target_;
    Step step_;
    std::string folder_;
    std::optional<FileFault> fault_;
};

}  // namespace velloran
