#include "processors/filters/line_comment_filter.hpp"

#include "file_info.hpp"

namespace velloran {

FilterResult LineCommentFilter::filter(FileInfo& file, std::string_view line) const {
    if (line.starts_with(marker_)) {
        file.found_comment_line();
        return {line, true};
    }
    return {line, false};
}

}  // namespace velloran
