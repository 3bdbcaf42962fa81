#pragma once

#include <cstring>
#include <string_view>

namespace velloran::text {

// Calls `each(line)` for every line of `text`, without its line end, in order. A line feed,
// a carriage return + line feed and a lone carriage return each end a line; a last line
// without a line end counts when it is not empty, so "a\n" is one line and "" none.
template <typename Each>
void for_each_line(std::string_view text, Each&& each) {
    const char* at = text.data();
    const char* const end = at + text.size();
    // Most files hold no carriage return at all: one memchr a line then.
    const bool has_carriage_returns = std::memchr(at, '\r', text.size()) != nullptr;
    while (at != end) {
        const char* line_end = static_cast<const char*>(
            std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!line_end) line_end = end;
        if (has_carriage_returns) {
            const void* carriage_return =
                std::memchr(at, '\r', static_cast<std::size_t>(line_end - at));
            if (carriage_return) line_end = static_cast<const char*>(carriage_return);
        }
        each(std::string_view(at, static_cast<std::size_t>(line_end - at)));
        if (line_end == end) break;
        const bool crlf = *line_end == '\r' && line_end + 1 != end && line_end[1] == '\n';
        at = line_end + (crlf ? 2 : 1);
    }
}

}  // namespace velloran::text
