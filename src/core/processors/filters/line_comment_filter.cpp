/*
 * Reports a line that starts with the marker as a comment and drops it; other lines pass on
 * unchanged.
 */
#include "processors/filters/line_comment_filter.hpp"

#include "file_info.hpp"
#include "processors/line_text.hpp"

namespace velloran {

FilterResult LineCommentFilter::filter(FileInfo& file, std::string_view line) const {
    if (starts_with_marker(line, marker_)) {
        file.found_comment_line();
        return {line, true};
    }
    return {line, false};
}

}  // namespace velloran
