/*
 * Pulls lines from the reader until the processor keeps one. An absent reader_ marks the end,
 * whether the sequence was exhausted, closed, failed or never given a file.
 */
#include "processors/kept_lines.hpp"

#include "file_info.hpp"
#include "processors/file_processor_base.hpp"

namespace velloran {

KeptLines::KeptLines(const FileProcessorBase& processor, FileInfo& file, std::size_t block_size,
                     TextDecoding decoding, std::optional<std::string_view> text_read)
    : processor_(&processor),
      file_(&file),
      reader_(std::in_place, file.file_path(), block_size, decoding, text_read) {}

std::optional<std::string_view> KeptLines::next() {
    if (!reader_) return std::nullopt;
    try {
        while (const auto line = next_line()) {
            // Returns the line as read, not the text the filters trimmed.
            if (processor_->process_line(*file_, *line)) return line;
        }
    } catch (...) {
        // Resetting before the rethrow closes the file and makes later calls return nothing.
        reader_.reset();
        throw;
    }
    reader_.reset();
    return std::nullopt;
}

std::uint64_t KeptLines::open() {
    if (!reader_) return 0;
    try {
        return reader_->open();
    } catch (...) {
        reader_.reset();
        throw;
    }
}

std::optional<std::string_view> KeptLines::next_line() {
    auto line = reader_->next_line();
    // Empty for UTF-8, as nearly every file is: nothing to compare for each line then.
    const std::string& encoding = reader_->source_encoding();
    // The record is updated only when its encoding differs, not again for each line.
    if (!encoding.empty() && file_->source_encoding() != encoding) file_->decoded_from(encoding);
    return line;
}

}  // namespace velloran
