#include "layout/line_layout.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "layout/column_width.hpp"
#include "text/utf8.hpp"

namespace velloran::layout {

LineLayout::LineLayout(int width, int tab_size) : width_(width), tab_size_(tab_size) {
    if (width_ < 2) throw std::invalid_argument("a printed line needs at least two columns");
    if (tab_size_ < 1) throw std::invalid_argument("a tab needs at least one column");
    spaces_.assign(static_cast<std::size_t>(tab_size_), ' ');
}

namespace {

bool is_plain_ascii(char byte) noexcept {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x20 && value < 0x80;
}

// How many bytes from `from` on are plain ASCII (0x20 to 0x7F), eight at a time: a word
// holds none other when no byte has its high bit set and none is below 0x20.
std::size_t plain_ascii_run(std::string_view text, std::size_t from) noexcept {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t high_bits = 0x8080808080808080ULL;
    std::size_t end = from;
    while (end + 8 <= text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + end, 8);
        const std::uint64_t below_space = (word - 0x20 * ones) & ~word & high_bits;
        if (((word & high_bits) | below_space) != 0) break;
        end += 8;
    }
    while (end < text.size() && is_plain_ascii(text[end])) ++end;
    return end - from;
}

}  // namespace

std::size_t LineLayout::printed_line_count(std::string_view line, PrintedLines& scratch) const {
    if (plain_ascii_run(line, 0) == line.size()) {
        const auto width = static_cast<std::size_t>(width_);
        return line.empty() ? 1 : (line.size() + width - 1) / width;
    }
    lay_out(line, scratch);
    return scratch.size();
}

// Most source text is plain ASCII: such stretches go in whole, cut only at the margin; tabs,
// controls and other characters are taken one at a time.
void LineLayout::lay_out(std::string_view line, PrintedLines& printed) const {
    printed.text_.clear();
    printed.ends_.clear();
    int column = 0;                 // on the current printed line
    std::uint64_t line_column = 0;  // along the whole line, which is what tab stops count
    const auto start_next_line = [&] {
        printed.ends_.push_back(printed.text_.size());
        column = 0;
    };
    // Characters one column wide each, as many as fit on each printed line.
    const auto place_narrow = [&](std::string_view text) {
        line_column += text.size();
        while (!text.empty()) {
            if (column == width_) start_next_line();
            const std::size_t fitting =
                std::min(text.size(), static_cast<std::size_t>(width_ - column));
            printed.text_.append(text.substr(0, fitting));
            column += static_cast<int>(fitting);
            text.remove_prefix(fitting);
        }
    };
    const auto place = [&](std::string_view character, int columns) {
        if (column + columns > width_) start_next_line();
        printed.text_.append(character);
        column += columns;
        line_column += static_cast<std::uint64_t>(columns);
    };
    std::size_t offset = 0;
    while (offset < line.size()) {
        if (const std::size_t run = plain_ascii_run(line, offset); run > 0) {
            place_narrow(line.substr(offset, run));
            offset += run;
            continue;
        }
        if (line[offset] == '\t') {
            const auto tab_size = static_cast<std::uint64_t>(tab_size_);
            place_narrow(std::string_view(spaces_).substr(0, tab_size - line_column % tab_size));
            ++offset;
            continue;
        }
        const std::size_t start = offset;
        const std::int32_t character = utf8::next_code_point(line, offset);
        if (character < 0) throw std::invalid_argument("a printed line must be valid UTF-8");
        const int columns = column_width(static_cast<char32_t>(character));
        if (columns > 0) place(line.substr(start, offset - start), columns);
    }
    printed.ends_.push_back(printed.text_.size());
}

}  // namespace velloran::layout
