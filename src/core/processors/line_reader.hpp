#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/unique_fd.hpp"
#include "processors/text_decoding.hpp"

namespace velloran {

// Reads a UTF-8 text file line by line in fixed-size blocks, never holding more than the
// current line and one block in memory. Line feed, carriage return + line feed and a lone
// carriage return each end a line and are delivered as one line feed; the last line of a
// file without a final line end comes without one. Each line is checked as it is
// delivered, so bytes past the last delivered line are never decoded.
//
// The file is opened at the first request and closed after the last line, at the first
// failure, or when the reader is dropped. A reader given the file's bytes, read whole already,
// takes its lines from them and never opens the file.
//
// A reader that decodes other encodings (TextDecoding::any_encoding) reads lines of plain
// ASCII in the same way. At the first line that holds another byte it reads the rest of the
// file and judges the encoding before it hands that line out: a line in GB18030 can be
// valid UTF-8 by chance, so no line but plain ASCII is served before the encoding is known.
// A rest that is valid UTF-8 is served from the bytes read; otherwise the whole file is
// read again and decoded (text::decode_source), and the rest served from its conversion to
// UTF-8. Plain ASCII reads the same in every encoding that can be picked there, so the lines
// already served stand. The file is closed once the encoding is judged.
class LineReader {
public:
    static constexpr std::size_t default_block_size = 64 * 1024;

    // `text_read`, when given, is the whole of the file's bytes; it must stay valid as long as
    // lines are read.
    explicit LineReader(std::string path, std::size_t block_size = default_block_size,
                        TextDecoding decoding = TextDecoding::utf8_only,
                        std::optional<std::string_view> text_read = std::nullopt);

    // The next line, or nothing at the end of the file. The view stays valid until the
    // next call. Throws SourceReadError when the file cannot be opened or read, or the
    // line is not valid UTF-8 (with TextDecoding::any_encoding: the file fits no encoding;
    // the line and byte offset are those of the first faulty sequence).
    std::optional<std::string_view> next_line();
    // The encoding the text was converted from ("GB18030", ...); empty for UTF-8 text and
    // before the first line.
    const std::string& source_encoding() const noexcept { return source_encoding_; }

    // Opens the file now rather than at the first request, and gives its size as fstat
    // saw it. A file of that size holds at most as many lines. Throws SourceReadError
    // when it cannot be opened; does nothing once the file was opened.
    std::uint64_t open();

    void close() noexcept;
    bool is_open() const noexcept { return fd_.is_open(); }

private:
    void take_text_read();
    void judge_encoding();
    std::string read_whole_file_again();
    void serve_text(std::string_view text);
    void fill_buffer();
    void make_room_for_a_block();
    std::string_view take_line(std::size_t end, std::size_t next_start);
    void check_utf8(std::string_view line) const;

    enum class State { not_opened, reading, finished };

    std::string path_;
    std::size_t block_size_;
    TextDecoding decoding_;
    std::optional<std::string_view> text_read_;
    bool whole_text_checked_ = false;  // the buffer holds the rest of the text, valid UTF-8
    std::string source_encoding_;
    State state_ = State::not_opened;
    UniqueFd fd_;
    std::uint64_t size_at_open_ = 0;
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
