#include "exhibit/page_map.hpp"

#include <algorithm>

namespace velloran::exhibit {

std::string csv_field(std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::vector<PageMapRow> page_map_rows(const std::vector<layout::PrintedLine>& lines,
                                      std::size_t lines_per_page) {
    std::vector<PageMapRow> rows;
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::size_t page = i / lines_per_page;
        const std::size_t page_end = std::min(lines.size(), (page + 1) * lines_per_page);
        std::size_t j = i;
        while (j + 1 < page_end && lines[j + 1].file == lines[i].file) ++j;
        rows.push_back({.page = page + 1,
                        .file = lines[i].file,
                        .first_line = lines[i].source_line,
                        .last_line = lines[j].source_line});
        i = j + 1;
    }
    return rows;
}

std::string page_map_csv(const std::vector<layout::PrintedLine>& lines, std::size_t lines_per_page,
                         const std::function<std::string(std::uint32_t)>& file_name) {
    std::string csv = "page,file,first_line,last_line\n";
    for (const PageMapRow& row : page_map_rows(lines, lines_per_page)) {
        csv += std::to_string(row.page) + ',' + csv_field(file_name(row.file)) + ',' +
               std::to_string(row.first_line) + ',' + std::to_string(row.last_line) + '\n';
    }
    return csv;
}

}  // namespace velloran::exhibit
