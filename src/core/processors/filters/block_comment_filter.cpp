/*
 * Keeps the open block in the file record, not in the filter, so one const filter can follow a
 * block across lines.
 */
#include "processors/filters/block_comment_filter.hpp"

#include "file_info.hpp"
#include "processors/line_text.hpp"

namespace velloran {

FilterResult BlockCommentFilter::filter(FileInfo& file, std::string_view line) const {
    if (file.is_in_comment_block()) {
        file.found_comment_line();
        if (ends_with_marker(line, file.comment_block_end_marker())) {
            file.mark_comment_block_end();
        }
        return {line, true};
    }
    if (starts_with_marker(line, start_marker_)) {
        file.found_comment_line();
        file.mark_comment_block_start(end_marker_);
        if (ends_with_marker(line, end_marker_)) {
            file.mark_comment_block_end();
        }
        return {line, true};
    }
    return {line, false};
}

}  // namespace velloran
