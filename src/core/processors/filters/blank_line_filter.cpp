/*
 * Reports a line that is empty once stripped to the file record and drops it; other lines go on
 * stripped.
 */
#include "processors/filters/blank_line_filter.hpp"

#include "file_info.hpp"
#include "processors/line_text.hpp"

namespace velloran {

FilterResult BlankLineFilter::filter(FileInfo& file, std::string_view line) const {
    const std::string_view stripped = strip_blanks(line);
    if (stripped.empty()) {
        file.found_blank_line();
        return {{}, true};
    }
    return {stripped, false};
}

}  // namespace velloran
