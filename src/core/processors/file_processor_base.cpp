/*
 * Passes each line through a processor's filters in turn and wraps a file in a lazy sequence that
 * calls process_line for every line read.
 */
#include "processors/file_processor_base.hpp"

#include <algorithm>
#include <utility>

namespace velloran {

bool FileProcessorBase::is_interested_in(std::string_view extension_or_filename) const noexcept {
    return std::ranges::find(keys_, extension_or_filename) != keys_.end();
}

// Filters run in the order added, so one that trims must precede those matching markers at the
// start.
void FileProcessorBase::add_filter(std::unique_ptr<LineFilterBase> filter) {
    filters_.push_back(std::move(filter));
}

bool FileProcessorBase::process_line(FileInfo& file, std::string_view line) const {
    std::string_view text = line;
    for (const auto& filter : filters_) {
        const FilterResult result = filter->filter(file, text);
        if (result.dropped) return false;
        text = result.text;
    }
    // The trimmed text is discarded; only the verdict reaches the caller.
    return true;
}

KeptLines FileProcessorBase::process(FileInfo& file, std::size_t block_size,
                                     TextDecoding decoding,
                                     std::optional<std::string_view> text_read) const {
    return KeptLines(*this, file, block_size, decoding, text_read);
}

}  // namespace velloran
