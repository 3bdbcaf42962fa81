#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "processors/line_reader.hpp"

namespace velloran {

class FileInfo;
class FileProcessorBase;

// The lazy sequence of the lines of one file that a processor's chain keeps. A line is read
// and filtered only when asked for; dropping the sequence (or breaking out of a range-for
// over it) closes the file at once. Lines are delivered exactly as read (as converted to
// UTF-8, for a file decoded from another encoding, which the file record then names), with
// their line feed; a view stays valid until the next line is asked for.
//
// The processor and the file record must outlive the sequence.
class KeptLines {
public:
    class iterator;

    KeptLines() = default;  // the empty sequence: no file is opened
    // `text_read`: the file's bytes when they were read whole already (see LineReader).
    KeptLines(const FileProcessorBase& processor, FileInfo& file, std::size_t block_size,
              TextDecoding decoding = TextDecoding::utf8_only,
              std::optional<std::string_view> text_read = std::nullopt);

    // The next kept line, or nothing once the file is exhausted. Failures to open, read or
    // decode the file propagate; the file is closed first and no further line follows.
    std::optional<std::string_view> next();
    // Opens the file before its first line is asked for. Its size as it was opened, which
    // bounds the count of its lines; zero for the empty sequence, which opens nothing.
    // Failures to open propagate, as from next().
    std::uint64_t open();
    void close() noexcept { reader_.reset(); }

    iterator begin();
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    std::optional<std::string_view> next_line();

    const FileProcessorBase* processor_ = nullptr;
    FileInfo* file_ = nullptr;
    std::optional<LineReader> reader_;
};

class KeptLines::iterator {
public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    explicit iterator(KeptLines& lines) : lines_(&lines) { ++*this; }

    std::string_view operator*() const noexcept { return *current_; }
    iterator& operator++() {
        current_ = lines_->next();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const noexcept { return !current_; }

private:
    KeptLines* lines_ = nullptr;
    std::optional<std::string_view> current_;
};

inline KeptLines::iterator KeptLines::begin() { return iterator(*this); }

}  // namespace velloran
