#pragma once

#include <filesystem>
#include <string>

namespace velloran::testing {

// The bytes of a file; throws std::runtime_error naming the path when it cannot be read.
std::string read_file(const std::filesystem::path& path);

}  // namespace velloran::testing
