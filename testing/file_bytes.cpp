/*
 * Reads a whole file into a string in binary mode, so that line ends and NUL bytes reach the
 * caller unchanged.
 */
#include "testing/file_bytes.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velloran::testing {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace velloran::testing
