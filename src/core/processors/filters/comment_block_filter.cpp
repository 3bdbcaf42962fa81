/*
 * Needs no marker of its own: it reads the block state from the file record and reports dropped
 * lines as comments.
 */
#include "processors/filters/comment_block_filter.hpp"

#include "file_info.hpp"

namespace velloran {

FilterResult CommentBlockFilter::filter(FileInfo& file, std::string_view line) const {
    if (file.is_in_comment_block()) {
        file.found_comment_line();
        return {line, true};
    }
    return {line, false};
}

}  // namespace velloran
