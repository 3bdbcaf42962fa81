#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace velloran {

// The project's configuration file, directly in the project folder.
inline constexpr std::string_view config_file_name = ".velloran.json";

// Reads the project configuration file at `path` as UTF-8 text and parses it as one JSON
// object whose members keep their file order. Returns nothing when nothing can be found at
// the path: a dangling symbolic link, or a project folder that cannot be searched, counts as
// nothing. Throws ConfigurationError when
// something is there but is no readable regular file, is not UTF-8 text, is not JSON,
// holds a JSON value other than an object, or nests arrays and objects more than 100 levels
// deep; nothing is printed in any of these cases.
std::optional<nlohmann::ordered_json> read_config_file(const std::string& path);

}  // namespace velloran
