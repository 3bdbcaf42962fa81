#include "processors/source_read_error.hpp"

#include <utility>

namespace velloran {

SourceReadError::SourceReadError(std::string path, const std::string& message)
    : std::runtime_error(message), path_(std::move(path)) {}

SourceReadError SourceReadError::cannot_open(const std::string& path, std::string_view reason) {
    return {path, "cannot open source file \"" + path + "\": " + std::string(reason)};
}

SourceReadError SourceReadError::cannot_read(const std::string& path, std::string_view reason) {
    return {path, "cannot read source file \"" + path + "\": " + std::string(reason)};
}

SourceReadError SourceReadError::invalid_utf8(const std::string& path, std::uint64_t line_number,
                                              std::uint64_t byte_offset,
                                              std::string_view reason) {
    std::string fault = std::string(reason) + " at line " + std::to_string(line_number) +
                        ", byte offset " + std::to_string(byte_offset);
    SourceReadError error(path, "source file \"" + path + "\" is not valid UTF-8 text: " + fault);
    error.undecodable_ = true;
    error.fault_ = std::move(fault);
    return error;
}

}  // namespace velloran
