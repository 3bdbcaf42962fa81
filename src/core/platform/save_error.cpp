#include "platform/save_error.hpp"

#include <utility>

namespace velloran {

SaveError::SaveError(std::string target, Step step, std::string folder,
                     std::optional<FileFault> fault, const std::string& reason)
    : std::runtime_error("cannot save \"" + target + "\": " + reason),
      target_(std::move(target)),
      step_(step),
      folder_(std::move(folder)),
      fault_(fault) {}

SaveError SaveError::folder_missing(const std::string& target, const std::string& folder) {
    return {target, Step::find_folder, folder, std::nullopt,
            "the folder \"" + folder + "\" does not exist"};
}

SaveError SaveError::cannot_create(const std::string& target, const std::string& folder,
                                   const FileFault& fault) {
    return {target, Step::create_file, folder, fault,
            "cannot create a file in \"" + folder + "\": " + fault.reason()};
}

SaveError SaveError::no_free_name(const std::string& target, const std::string& folder) {
    return {target, Step::find_free_name, folder, std::nullopt,
            "cannot find a free temporary name in \"" + folder + "\""};
}

SaveError SaveError::cannot_write(const std::string& target, const FileFault& fault) {
    return {target, Step::write_file, {}, fault, fault.reason()};
}

}  // namespace velloran
