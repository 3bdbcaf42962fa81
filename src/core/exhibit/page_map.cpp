#include "exhibit/page_map.hpp"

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

std::string page_map_csv(const std::vector<PrintedLine>& lines, std::size_t lines_per_page,
                         const std::function<std::string(std::uint32_t)>& file_name) {
    std::string csv = "page,file,first_line,last_line\n";
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::size_t page = i / lines_per_page;
        const std::size_t page_end = std::min(lines.size(), (page + 1) * lines_per_page);
        std::size_t j = i;
        while (j + 1 < page_end && lines[j + 1].file == lines[i].file) ++j;
        csv += std::to_string(page + 1) + ',' + csv_field(file_name(lines[i].file)) + ',' +
               std::to_string(lines[i].source_line) + ',' + std::to_string(lines[j].source_line) +
               '\n';
        i = j + 1;
    }
    return csv;
}

}  // namespace velloran::exhibit
