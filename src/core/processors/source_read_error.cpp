/*
 * Builds the exceptions for a source file that fails to open, read or decode. Each factory puts
 * the whole message together first, since std::runtime_error takes its text only at construction,
 * and then fills in the fields that belong to its step. Fields of other steps keep their empty or
 * zero defaults, so a handler should look at step() before reading them.
 */
#include "processors/source_read_error.hpp"

#include <utility>

namespace velloran {

SourceReadError::SourceReadError(std::string path, Step step, const std::string& message)
    : std::runtime_error(message), path_(std::move(path)), step_(step) {}

SourceReadError SourceReadError::cannot_open(const std::string& path, const FileFault& fault) {
    SourceReadError error(path, Step::open,
                          "cannot open source file \"" + path + "\": " + fault.reason());
    error.file_fault_ = fault;
    return error;
}

SourceReadError SourceReadError::cannot_read(const std::string& path, const FileFault& fault) {
    SourceReadError error(path, Step::read,
                          "cannot read source file \"" + path + "\": " + fault.reason());
    error.file_fault_ = fault;
    return error;
}

SourceReadError SourceReadError::changed_while_read(const std::string& path) {
    return {path, Step::reread,
            "cannot read source file \"" + path +
                "\": it changed while the exhibit was being made"};
}

SourceReadError SourceReadError::invalid_utf8(const std::string& path, std::uint64_t line_number,
                                              std::uint64_t byte_offset,
                                              std::string_view reason) {
    // Composed before the error because the message ends with it; the same text is then moved into
    // fault_, so the message and fault() agree word for word.
    std::string fault = std::string(reason) + " at line " + std::to_string(line_number) +
                        ", byte offset " + std::to_string(byte_offset);
    SourceReadError error(path, Step::decode,
                          "source file \"" + path + "\" is not valid UTF-8 text: " + fault);
    error.fault_ = std::move(fault);
    error.line_number_ = line_number;
    error.byte_offset_ = byte_offset;
    error.reason_ = reason;
    return error;
}

}  // namespace velloran
