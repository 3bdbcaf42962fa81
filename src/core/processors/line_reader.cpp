#include "processors/line_reader.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <variant>

#include "platform/regular_file.hpp"
#include "processors/line_end_scan.hpp"
#include "processors/source_read_error.hpp"
#include "text/source_decoding.hpp"
#include "text/utf8.hpp"

namespace velloran {
namespace {

// Where the line after the first `count` lines of `text` starts.
std::size_t offset_after_lines(std::string_view text, std::uint64_t count) {
    std::size_t offset = 0;
    for (; count > 0; --count) {
        const std::size_t end = text.find_first_of("\r\n", offset);
        if (end == std::string_view::npos) return text.size();
        const bool cr_lf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        offset = end + (cr_lf ? 2 : 1);
    }
    return offset;
}

}  // namespace

LineReader::LineReader(std::string path, std::size_t block_size, TextDecoding decoding,
                       std::optional<std::string_view> text_read)
    : path_(std::move(path)),
      block_size_(std::max<std::size_t>(block_size, 1)),
      decoding_(decoding),
      text_read_(text_read) {}

void LineReader::close() noexcept {
    fd_.reset();
    buffer_.reset();
    capacity_ = line_start_ = scanned_ = data_end_ = 0;
    state_ = State::finished;
}

std::optional<std::string_view> LineReader::next_line() {
    if (state_ == State::finished) return std::nullopt;
    try {
        if (state_ == State::not_opened) open();
        for (;;) {
            const char* base = buffer_.get();
            const std::size_t stop = static_cast<std::size_t>(
                find_line_end(base + scanned_, base + data_end_, line_has_non_ascii_) - base);
            if (line_has_non_ascii_ && !whole_text_checked_ &&
                decoding_ == TextDecoding::any_encoding) {
                judge_encoding();
                continue;
            }
            if (stop < data_end_) {
                if (base[stop] == '\n') return take_line(stop, stop + 1);
                if (stop + 1 < data_end_) {
                    return take_line(stop, base[stop + 1] == '\n' ? stop + 2 : stop + 1);
                }
                if (at_end_of_file_) return take_line(stop, stop + 1);
                // A carriage return at the end of the data: only the next byte tells
                // whether a line feed belongs to it.
                scanned_ = stop;
                fill_buffer();
                continue;
            }
            scanned_ = data_end_;
            if (at_end_of_file_) {
                if (line_start_ == data_end_) {
                    close();
                    return std::nullopt;
                }
                const std::string_view last{base + line_start_, data_end_ - line_start_};
                check_utf8(last);
                ++line_number_;
                line_start_ = data_end_;
                fd_.reset();  // everything is in the buffer; release the file now
                return last;
            }
            fill_buffer();
        }
    } catch (...) {
        close();
        throw;
    }
}

std::string_view LineReader::take_line(std::size_t end, std::size_t next_start) {
    char* base = buffer_.get();
    base[end] = '\n';  // every line end is delivered as one line feed
    const std::string_view line{base + line_start_, end + 1 - line_start_};
    check_utf8(line);
    ++line_number_;
    line_start_ = scanned_ = next_start;
    line_has_non_ascii_ = false;
    return line;
}

void LineReader::check_utf8(std::string_view line) const {
    if (!line_has_non_ascii_ || whole_text_checked_) return;
    if (const auto fault = utf8::find_malformation(line)) {
        throw SourceReadError::invalid_utf8(path_, line_number_ + 1,
                                            buffer_file_offset_ + line_start_ + fault->offset,
                                            fault->reason);
    }
}

std::uint64_t LineReader::open() {
    if (state_ != State::not_opened) return size_at_open_;
    if (text_read_) {
        take_text_read();
        return size_at_open_;
    }
    // Without waiting, so that a named pipe put where a source file was cannot stall the
    // run; such a file is refused.
    auto opened = open_regular_file(path_.c_str(), OpenWait::never_wait);
    if (!opened) {
        state_ = State::finished;
        throw SourceReadError::cannot_open(path_, opened.fault());
    }
    fd_ = std::move(opened.value().fd);
    size_at_open_ = opened.value().size;
    capacity_ = 2 * block_size_;
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
    state_ = State::reading;
    return size_at_open_;
}

// The bytes read already go into the buffer whole, as if the file had been read to its end.
void LineReader::take_text_read() {
    size_at_open_ = text_read_->size();
    capacity_ = std::max<std::size_t>(text_read_->size(), 1);
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
    std::memcpy(buffer_.get(), text_read_->data(), text_read_->size());
    data_end_ = text_read_->size();
    at_end_of_file_ = true;
    state_ = State::reading;
}

// At the first line that holds a byte beyond ASCII. The lines served before it stand: plain
// ASCII keeps its line ends in every encoding the decoding can pick (UTF-16 only comes with
// a byte order mark, which is no ASCII), so the converted text goes on after as many lines.
void LineReader::judge_encoding() {
    while (!at_end_of_file_) fill_buffer();
    whole_text_checked_ = true;
    const std::string_view rest{buffer_.get() + line_start_, data_end_ - line_start_};
    if (!utf8::find_malformation(rest)) {
        fd_.reset();  // everything is in the buffer
        return;
    }
    // The encoding is judged on the whole file, from its first byte.
    std::string read_again;
    const std::string_view bytes =
        text_read_ ? *text_read_ : std::string_view(read_again = read_whole_file_again());
    const text::SourceDecoding outcome = text::decode_source(bytes);
    if (const auto* fault = std::get_if<text::UndecodableSource>(&outcome)) {
        throw SourceReadError::invalid_utf8(path_, fault->line_number, fault->byte_offset,
                                            fault->reason);
    }
    const auto& decoded = std::get<text::DecodedSource>(outcome);
    source_encoding_ = decoded.is_utf8() ? std::string() : decoded.encoding;
    serve_text(decoded.text(bytes));
}

std::string LineReader::read_whole_file_again() {
    if (::lseek(fd_.get(), 0, SEEK_SET) != 0) {
        throw SourceReadError::cannot_read(path_, FileFault::from_errno(errno));
    }
    auto bytes = read_to_end(fd_.get(), data_end_);
    fd_.reset();
    if (!bytes) throw SourceReadError::cannot_read(path_, bytes.fault());
    return std::move(bytes).value();
}

// Offsets in the buffer count bytes of `text` from here on; they only ever reach a message
// about faulty UTF-8, and `text` has none.
void LineReader::serve_text(std::string_view text) {
    capacity_ = std::max<std::size_t>(text.size(), 1);
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
    std::memcpy(buffer_.get(), text.data(), text.size());
    data_end_ = text.size();
    line_start_ = scanned_ = offset_after_lines(text, line_number_);
    buffer_file_offset_ = 0;
}

void LineReader::fill_buffer() {
    make_room_for_a_block();
    const ssize_t count = read_retrying(fd_.get(), buffer_.get() + data_end_, block_size_);
    if (count < 0) throw SourceReadError::cannot_read(path_, FileFault::from_errno(errno));
    if (count == 0) {
        at_end_of_file_ = true;
    } else {
        data_end_ += static_cast<std::size_t>(count);
    }
}

void LineReader::make_room_for_a_block() {
    if (capacity_ - data_end_ >= block_size_) return;
    if (line_start_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + line_start_, data_end_ - line_start_);
        buffer_file_offset_ += line_start_;
        scanned_ -= line_start_;
        data_end_ -= line_start_;
        line_start_ = 0;
    }
    if (capacity_ - data_end_ >= block_size_) return;
    // The line being assembled fills the buffer: only a longer buffer can hold it.
    const std::size_t grown = std::max(2 * capacity_, data_end_ + block_size_);
    auto larger = std::make_unique_for_overwrite<char[]>(grown);
    std::memcpy(larger.get(), buffer_.get(), data_end_);
    buffer_ = std::move(larger);
    capacity_ = grown;
}

}  // namespace velloran
