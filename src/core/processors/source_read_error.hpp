#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velloran {

// A source file that cannot be opened, read or decoded. The message names the file and,
// for text that is not UTF-8, the line and the byte offset of the faulty sequence.
class SourceReadError : public std::runtime_error {
public:
    static SourceReadError cannot_open(const std::string& path, std::string_view reason);
    static SourceReadError cannot_read(const std::string& path, std::string_view reason);
    static SourceReadError invalid_utf8(const std::string& path, std::uint64_t line_number,
                                        std::uint64_t byte_offset, std::string_view reason);

    const std::string& path() const noexcept { return path_; }
    // Whether the file was read but its bytes fit no encoding the run reads (invalid_utf8).
    bool undecodable() const noexcept { return undecodable_; }
    // Where and why, for such a file: "truncated multi-byte sequence at line 3, byte offset 41".
    const std::string& fault() const noexcept { return fault_; }

private:
    SourceReadError(std::string path, const std::string& message);

    std::string path_;
    bool undecodable_ = false;
    std::string fault_;
};

}  // namespace velloran
