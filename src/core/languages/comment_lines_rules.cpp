// The rules of CommentRule that read a line's start.
#include "languages/comment_lines.hpp"
#include "languages/line_bytes.hpp"
#include "text/ascii_case.hpp"

namespace velloran::languages {
namespace {

// `REM`, `rem` or `@rem` as a whole first word.
bool is_rem_statement(std::string_view line, std::size_t start) noexcept {
    if (line[start] == '@') ++start;
    if (!text::starts_with_ignoring_case(line.substr(start), "rem")) return false;
    // The word must end here, at the line's end or before white space: `rem note` is a comment,
    // `remark` is not.
    return start + 3 == line.size() || is_space(line[start + 3]);
}

// Fixed-form Fortran: a comment letter in column 1; column 6 marks a continuation line.
std::optional<LineKind> classify_fortran_fixed(std::string_view line, std::size_t start) {
    const char first = line[0];
    if (first == 'C' || first == 'c' || first == '*' || first == '!') return LineKind::comment;
    // Five bytes of white space put the first text at index 5, column 6, so even a `!` there
    // continues a statement and begins no comment.
    if (start == 5) return LineKind::code;
    return std::nullopt;
}

}  // namespace

// An empty result leaves the line to the marker scan; a kind settles it, and no marker on the line
// is then read.
std::optional<LineKind> CommentLines::classify_by_rule(std::string_view line,
                                                       std::size_t start) noexcept {
    switch (rule_) {
    case CommentRule::none:
    case CommentRule::pascal_directives:
    case CommentRule::docstrings:
    case CommentRule::literate_haskell:  // read_literate_start's
        return std::nullopt;
    case CommentRule::cobol_indicator:
        if (line.size() > 6 && (line[6] == '*' || line[6] == '/')) return LineKind::comment;
        return std::nullopt;
    case CommentRule::fortran_fixed_form:
        return classify_fortran_fixed(line, start);
    case CommentRule::blocks_at_line_start:
        return classify_block_at_line_start(line, start);
    case CommentRule::rem_statement:
        // Inside an open block the line goes to the scan instead, which has to look for the
        // block's close.
        if (carried_.block == none && is_rem_statement(line, start)) return LineKind::comment;
        return std::nullopt;
    }
    return std::nullopt;
}

// Opening and close count only as the line's first text. The line of the close is still a comment,
// whatever follows it, and only the next line is read as outside the block.
std::optional<LineKind> CommentLines::classify_block_at_line_start(std::string_view line,
                                                                   std::size_t start) noexcept {
    if (carried_.block != none) {
        if (starts_at(line, start, blocks_[carried_.block].close)) carried_.block = none;
        return LineKind::comment;
    }
    // Longest opening first, so an opening that begins with a shorter one is matched whole; the
    // index kept picks the close to wait for.
    for (std::size_t block = 0; block < block_count_; ++block) {
        if (starts_at(line, start, blocks_[block].open)) {
            carried_.block = block;
            return LineKind::comment;
        }
    }
    return std::nullopt;
}

// Outside code sections, every line is commentary; bird-track lines are code after the `>`.
CommentLines::LineStart CommentLines::read_literate_start(std::string_view line,
                                                          std::size_t start) noexcept {
    if (carried_.in_code_section) {
        if (!line.starts_with("\\end{code}")) return {std::nullopt, start};
        carried_.in_code_section = false;
        return {LineKind::comment, start};
    }
    if (line.starts_with("\\begin{code}")) {
        carried_.in_code_section = true;
        return {LineKind::comment, start};
    }
    // Tested in column 1, not at `start`: an indented `>` is commentary.
    if (line.front() != '>') return {LineKind::comment, start};
    // For `> x = 1` the scan begins at index 2, so the `>` itself never counts as code.
    const std::size_t code_start = skip_spaces(line, 1);
    if (code_start == line.size()) return {LineKind::blank, code_start};
    return {std::nullopt, code_start};
}

}  // namespace velloran::languages
