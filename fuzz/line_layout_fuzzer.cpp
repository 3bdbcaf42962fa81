// The printed-line layout on any valid UTF-8 line and any width from 2 to 120: every printed
// line fits the width, and the printed lines joined give back the line with its tabs
// expanded to the next multiple of four columns and the characters no page shows left out.
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "layout/column_width.hpp"
#include "layout/line_layout.hpp"
#include "text/utf8.hpp"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Calls `visit(character, bytes)` for each character of valid UTF-8 `text`.
template <typename Visit>
void for_each_character(std::string_view text, Visit visit) {
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        const std::int32_t start = offset;
        UChar32 character = 0;
        U8_NEXT(text.data(), offset, length, character);
        check(character >= 0);
        visit(static_cast<char32_t>(character),
              text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
    }
}

// The line as a page shows it, without wrapping.
std::string expanded(std::string_view line) {
    std::string text;
    std::uint64_t column = 0;
    for_each_character(line, [&](char32_t character, std::string_view bytes) {
        if (character == U'\t') {
            const std::uint64_t spaces = 4 - column % 4;
            text.append(spaces, ' ');
            column += spaces;
            return;
        }
        const int width = velloran::layout::column_width(character);
        if (width == 0) return;
        text.append(bytes);
        column += static_cast<std::uint64_t>(width);
    });
    return text;
}

int columns_of(std::string_view printed) {
    int columns = 0;
    for_each_character(printed, [&](char32_t character, std::string_view) {
        check(character != U'\t' && !velloran::layout::is_unprintable(character));
        columns += velloran::layout::column_width(character);
    });
    return columns;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int width = 2 + data[0] % 119;
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    if (velloran::utf8::find_malformation(line)) return 0;
    if (line.find_first_of("\r\n") != std::string_view::npos) return 0;

    velloran::layout::PrintedLines printed;
    velloran::layout::LineLayout(width).lay_out(line, printed);
    check(printed.size() >= 1);
    std::string joined;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const int columns = columns_of(printed[i]);
        check(columns <= width);
        // Only the last printed line may be short by more than a wide character's width.
        if (i + 1 < printed.size()) check(columns >= width - 1);
        joined += printed[i];
    }
    check(joined == expanded(line));
    return 0;
}
