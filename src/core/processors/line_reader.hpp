#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/unique_fd.hpp"

namespace velloran {

// Reads a UTF-8 text file line by line in fixed-size blocks, never holding more than the
// current line and one block in memory. Line feed, carriage return + line feed and a lone
// carriage return each end a line and are delivered as one line feed; the last line of a
// file without a final line end comes without one. Each line is checked as it is
// delivered, so bytes past the last delivered line are never decoded.
//
// The file is opened at the first request and closed after the last line, at the first
// failure, or when the reader is dropped.
class LineReader {
public:
    static constexpr std::size_t default_block_size = 64 * 1024;

    explicit LineReader(std::string path, std::size_t block_size = default_block_size);

    // The next line, or nothing at the end of the file. The view stays valid until the
    // next call. Throws SourceReadError when the file cannot be opened or read, or the
    // line is not valid UTF-8.
    std::optional<std::string_view> next_line();

    void close() noexcept;
    bool is_open() const noexcept { return fd_.is_open(); }

private:
    void open();
    void fill_buffer();
    void make_room_for_a_block();
    std::string_view take_line(std::size_t end, std::size_t next_start);
    void check_utf8(std::string_view line) const;

    enum class State { not_opened, reading, finished };

    std::string path_;
    std::size_t block_size_;
    State state_ = State::not_opened;
    UniqueFd fd_;
    bool at_end_of_file_ = false;

    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t line_start_ = 0;  // first byte of the line being assembled
    std::size_t scanned_ = 0;     // bytes before this hold no line end
    std::size_t data_end_ = 0;
    bool line_has_non_ascii_ = false;

    std::uint64_t buffer_file_offset_ = 0;  // file offset of buffer_[0]
    std::uint64_t line_number_ = 0;         // of the last line handed out
};

}  // namespace velloran
