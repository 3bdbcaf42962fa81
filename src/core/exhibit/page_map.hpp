#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/printed_line.hpp"

namespace velloran::exhibit {

// One run of consecutive printed lines of one file on one page, with the file's own line
// numbers of the first and the last of them.
struct PageMapRow {
    std::size_t page = 0;  // from 1
    std::uint32_t file = 0;
    std::uint64_t first_line = 0;
    std::uint64_t last_line = 0;
};

// The rows of the page map, page by page: a line continued onto the next page stands on both.
std::vector<PageMapRow> page_map_rows(const std::vector<layout::PrintedLine>& lines,
                                      std::size_t lines_per_page);

// The page map as CSV text: a header row `page,file,first_line,last_line`, then one row for
// each run of consecutive printed lines of one file on one page, with the file's own line
// numbers of the first and the last of them. A line continued onto the next page stands on
// both. `file_name` gives the name to print for a printed line's file.
std::string page_map_csv(const std::vector<layout::PrintedLine>& lines, std::size_t lines_per_page,
                         const std::function<std::string(std::uint32_t)>& file_name);

// `field` as one CSV field: quoted, with its quotes doubled, when it holds a comma, a quote
// or a line end.
std::string csv_field(std::string_view field);

}  // namespace velloran::exhibit
