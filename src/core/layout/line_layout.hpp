#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::layout {

// The printed lines of one kept line in one buffer that is reused from line to line, so
// laying out millions of lines allocates nothing once it is warm.
class PrintedLines {
public:
    std::size_t size() const noexcept { return ends_.size(); }
    std::string_view operator[](std::size_t i) const noexcept {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }

private:
    friend class LineLayout;
    std::string text_;
    std::vector<std::size_t> ends_;
};

// Lays one kept line out on printed lines of a fixed width in columns (see column_width).
// Tabs become spaces up to the next multiple of the tab size, counted along the whole line;
// a character that does not fit on the current printed line starts the next one; nothing is
// cut or lost but the characters no page can show. An empty line gives one empty printed line.
//
// The text is valid UTF-8 without its line end.
class LineLayout {
public:
    static constexpr int default_tab_size = 4;

    // `width` must leave room for the widest character: at least two columns.
    explicit LineLayout(int width, int tab_size = default_tab_size);

    int width() const noexcept { return width_; }

    // Replaces the content of `printed` with the printed lines of `line`.
    void lay_out(std::string_view line, PrintedLines& printed) const;
    // How many printed lines `line` gives, without laying a line of plain ASCII out;
    // `scratch` is laid out otherwise.
    std::size_t printed_line_count(std::string_view line, PrintedLines& scratch) const;

    // Where the layout of a line stands between two of its pieces.
    struct Position {
        int column = 0;                 // on the current printed line
        std::uint64_t line_column = 0;  // along the whole line, which is what tab stops count
    };
    // Lays the next piece of a line out from `position` (valid UTF-8, cut on a character
    // boundary): its characters go to `append`, and `next_line` is called each time a
    // printed line is full and the next one starts. A line laid out piece by piece gives the
    // printed lines lay_out gives it whole.
    void lay_out_piece(std::string_view piece, Position& position,
                       const std::function<void(std::string_view)>& append,
                       const std::function<void()>& next_line) const;

private:
    std::optional<std::uint64_t> narrow_columns(std::string_view line) const noexcept;
    template <typename Printed>
    void place(std::string_view text, Position& position, Printed& printed) const;

    int width_;
    int tab_size_;
    std::string spaces_;  // a whole tab's worth
};

}  // namespace velloran::layout
