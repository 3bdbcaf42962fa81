// The strings of a line: their openings, their text up to the close, docstrings.
#include <algorithm>

#include "languages/comment_lines.hpp"
#include "languages/line_bytes.hpp"

namespace velloran::languages {

// The first of the language's forms that opens a string at `position`: the position after
// its opening (after a character literal, the literal), or none. A string that ends with its
// line, opened as the line's first code with no marker after it, ends the scan: nothing after
// it can change the line's kind or the state.
std::size_t CommentLines::open_string_at(std::string_view text, std::size_t position,
                                         bool line_ends, Scan& scan) noexcept {
    for (std::size_t order = 0; order < string_count_; ++order) {
        const std::size_t index = string_order_[order];
        const StringForm& form = strings_[index];
        if (form.open.front() != text[position]) continue;
        if (form.delimiter == Delimiter::character) {
            const std::size_t end = character_literal_end(form, text, position);
            if (end == none) continue;
            return std::max(end, code_at(text, position, line_ends, scan));
        }
        const std::size_t end = string_opening_end(form, text, position, carried_.string_close);
        if (end == none) continue;
        if (form.delimiter == Delimiter::to_line_end) {
            code_at(text, position, false, scan);
            scan.rest_is_settled = true;
            return text.size();
        }
        carried_.string = index;
        carried_.docstring = rule_ == CommentRule::docstrings && form.multi_line &&
                             opens_docstring(text, position, scan);
        if (carried_.docstring) {
            // Only its prefix came before it: the line holds no code so far.
            scan.has_code = false;
            scan.first_code_at = none;
            return end;
        }
        const std::size_t after_code = code_at(text, position, line_ends && !form.multi_line, scan);
        return after_code == text.size() ? after_code : end;
    }
    return none;
}

// Whether the string opening at `position` is a statement of its own: the line's first text
// after its prefix, outside brackets, on a line that no backslash continues.
bool CommentLines::opens_docstring(std::string_view text, std::size_t position,
                                   const Scan& scan) const noexcept {
    if (carried_.brackets != 0 || carried_.continued) return false;
    const std::size_t prefix = docstring_prefix_length(text, position);
    if (prefix == none) return false;
    if (prefix == 0) return !scan.has_code;
    return scan.has_code && scan.first_code_at == position - prefix;
}

// From inside a string to just after its close, or to the limit while it stays open (one
// byte past it when the limit's last byte escapes the next). A line that begins inside a
// string other than a docstring holds code once a byte of the string is not white space.
std::size_t CommentLines::skip_string(std::string_view text, std::size_t position,
                                      std::size_t limit, Scan& scan) noexcept {
    const StringForm& form = strings_[carried_.string];
    const std::string_view close = carried_.string_close.view();
    const bool backslash = form.escape == Escape::backslash;
    const bool doubled = form.escape == Escape::doubled_close && close.size() == 1;
    std::size_t at = position;
    std::size_t end = std::string_view::npos;
    while (at < limit) {
        const char c = text[at];
        if (c == '\\' && backslash) {
            at += 2;
        } else if (c != close.front() || !starts_at(text, at, close)) {
            ++at;
        } else if (doubled && at + 1 < text.size() && text[at + 1] == c) {
            at += 2;
        } else {
            end = at + close.size();
            break;
        }
    }
    const bool closed = end != std::string_view::npos;
    if (!closed) end = std::min(at, text.size());
    if (!scan.has_code && !carried_.docstring) {
        const std::size_t text_at = skip_spaces(text.substr(0, end), position);
        if (text_at < end) code_at(text, text_at, false, scan);
    }
    if (closed) close_string();
    return end;
}

void CommentLines::close_string() noexcept {
    carried_.string = none;
    carried_.string_close.clear();
    carried_.docstring = false;
}

}  // namespace velloran::languages
