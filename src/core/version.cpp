/*
 * Defines the version constants from the values in `_version.hpp`, so that users of `version.hpp`
 * need not include it.
 */
#include "version.hpp"

#include "_version.hpp"

namespace velloran {

const std::string_view version = generated::version;
const std::array<int, 3> version_tuple{generated::version_major, generated::version_minor,
                                       generated::version_patch};
const std::string_view commit_id = generated::commit_id;

}  // namespace velloran
