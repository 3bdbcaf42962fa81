#include "exhibit/line_layout.hpp"

#include <unicode/utf8.h>

#include <cstdint>
#include <stdexcept>

#include "exhibit/column_width.hpp"

namespace velloran::exhibit {

LineLayout::LineLayout(int width, int tab_size) : width_(width), tab_size_(tab_size) {
    if (width_ < 2) throw std::invalid_argument("a printed line needs at least two columns");
    if (tab_size_ < 1) throw std::invalid_argument("a tab needs at least one column");
}

void LineLayout::lay_out(std::string_view line, PrintedLines& printed) const {
    printed.text_.clear();
    printed.ends_.clear();
    int column = 0;                 // on the current printed line
    std::uint64_t line_column = 0;  // along the whole line, which is what tab stops count
    const auto place = [&](std::string_view text, int columns) {
        if (column + columns > width_) {
            printed.ends_.push_back(printed.text_.size());
            column = 0;
        }
        printed.text_.append(text);
        column += columns;
        line_column += static_cast<std::uint64_t>(columns);
    };
    const auto length = static_cast<std::int32_t>(line.size());
    std::int32_t offset = 0;
    while (offset < length) {
        const std::int32_t start = offset;
        UChar32 character = 0;
        U8_NEXT(line.data(), offset, length, character);
        if (character < 0) throw std::invalid_argument("a printed line must be valid UTF-8");
        if (character == U'\t') {
            const auto tab_size = static_cast<std::uint64_t>(tab_size_);
            for (auto spaces = tab_size - line_column % tab_size; spaces > 0; --spaces) {
                place(" ", 1);
            }
            continue;
        }
        const int columns = column_width(static_cast<char32_t>(character));
        if (columns == 0) continue;
        place(line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)),
              columns);
    }
    printed.ends_.push_back(printed.text_.size());
}

}  // namespace velloran::exhibit
