#include "layout/line_layout.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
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

// The columns of a line of plain ASCII and tabs, each character one column wide; nothing
// for a line holding any other byte.
std::optional<std::uint64_t> LineLayout::narrow_columns(std::string_view line) const noexcept {
    const auto tab_size = static_cast<std::uint64_t>(tab_size_);
    std::uint64_t columns = 0;
    std::size_t offset = 0;
    while (offset < line.size()) {
        const std::size_t run = plain_ascii_run(line, offset);
        columns += run;
        offset += run;
        if (offset == line.size()) break;
        if (line[offset] != '\t') return std::nullopt;
        columns += tab_size - columns % tab_size;
        ++offset;
    }
    return columns;
}

// Narrow characters fill each printed line to its last column, so such a line gives as many
// printed lines as its columns take, and an empty line one.
std::size_t LineLayout::printed_line_count(std::string_view line, PrintedLines& scratch) const {
    if (const auto columns = narrow_columns(line)) {
        const auto width = static_cast<std::uint64_t>(width_);
        return *columns == 0 ? 1 : static_cast<std::size_t>((*columns + width - 1) / width);
    }
    lay_out(line, scratch);
    return scratch.size();
}

namespace {

// Printed lines into the reused buffer of PrintedLines.
struct IntoBuffer {
    std::string& text;
    std::vector<std::size_t>& ends;
    void append(std::string_view characters) { text.append(characters); }
    void next_line() { ends.push_back(text.size()); }
};

// Printed lines to a caller, for lines laid out piece by piece.
struct ToCaller {
    const std::function<void(std::string_view)>& append_to;
    const std::function<void()>& start_next;
    void append(std::string_view characters) { append_to(characters); }
    void next_line() { start_next(); }
};

}  // namespace

void LineLayout::lay_out(std::string_view line, PrintedLines& printed) const {
    printed.text_.clear();
    printed.ends_.clear();
    IntoBuffer into{printed.text_, printed.ends_};
    Position position;
    place(line, position, into);
    into.next_line();
}

void LineLayout::lay_out_piece(std::string_view piece, Position& position,
                               const std::function<void(std::string_view)>& append,
                               const std::function<void()>& next_line) const {
    ToCaller to{append, next_line};
    place(piece, position, to);
}

// Most source text is plain ASCII: such stretches go in whole, cut only at the margin; tabs,
// controls and other characters are taken one at a time.
template <typename Printed>
void LineLayout::place(std::string_view line, Position& position, Printed& printed) const {
    int& column = position.column;
    std::uint64_t& line_column = position.line_column;
    const auto start_next_line = [&] {
        printed.next_line();
        column = 0;
    };
    // Characters one column wide each, as many as fit on each printed line.
    const auto place_narrow = [&](std::string_view text) {
        line_column += text.size();
        while (!text.empty()) {
            if (column == width_) start_next_line();
            const std::size_t fitting =
                std::min(text.size(), static_cast<std::size_t>(width_ - column));
            printed.append(text.substr(0, fitting));
            column += static_cast<int>(fitting);
            text.remove_prefix(fitting);
        }
    };
    const auto place_wide = [&](std::string_view character, int columns) {
        if (column + columns > width_) start_next_line();
        printed.append(character);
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
        if (columns > 0) place_wide(line.substr(start, offset - start), columns);
    }
}

}  // namespace velloran::layout
