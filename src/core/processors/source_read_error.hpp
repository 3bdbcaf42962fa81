#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/regular_file.hpp"

namespace velloran {

// A source file that cannot be opened, read or decoded. The message names the file and,
// for text that is not UTF-8, the line and the byte offset of the faulty sequence; the same
// is kept as data for a front end that words it itself.
class SourceReadError : public std::runtime_error {
public:
    enum class Step {
        open,     // file_fault() says why
        read,     // file_fault() says why
        reread,   // the exhibit read it again, and it had changed
        decode,   // its bytes fit no encoding the run reads
    };

    static SourceReadError cannot_open(const std::string& path, const FileFault& fault);
    static SourceReadError cannot_read(const std::string& path, const FileFault& fault);
    static SourceReadError changed_while_read(const std::string& path);
    static SourceReadError invalid_utf8(const std::string& path, std::uint64_t line_number,
                                        std::uint64_t byte_offset, std::string_view reason);

    const std::string& path() const noexcept { return path_; }
    Step step() const noexcept { return step_; }
    const std::optional<FileFault>& file_fault() const noexcept { return file_fault_; }
    // Whether the file was read but its bytes fit no encoding the run reads (invalid_utf8).
    bool undecodable() const noexcept { return step_ == Step::decode; }
    // Where and why, for such a file: "truncated multi-byte sequence at line 3, byte offset 41".
    const std::string& fault() const noexcept { return fault_; }
    // The same in parts: the line, the byte offset in the file and what is wrong there.
    std::uint64_t line_number() const noexcept { return line_number_; }
    std::uint64_t byte_offset() const noexcept { return byte_offset_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    SourceReadError(std::string path, Step step, const std::string& message);

    std::string path_;
    Step step_;
    std::optional<FileFault> file_fault_;
    std::string fault_;
    std::uint64_t line_number_ = 0;
    std::uint64_t byte_offset_ = 0;
    std::string reason_;
};

}  // namespace velloran
