#include "languages/comment_lines.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>

#include "text/ascii_case.hpp"

namespace velloran::languages {
namespace {

bool is_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::size_t skip_spaces(std::string_view line, std::size_t position) noexcept {
    while (position < line.size() && is_space(line[position])) ++position;
    return position;
}

bool starts_at(std::string_view line, std::size_t position, std::string_view marker) noexcept {
    return line.substr(position).starts_with(marker);
}

// `REM`, `rem` or `@rem` as a whole first word.
bool is_rem_statement(std::string_view line, std::size_t start) noexcept {
    if (line[start] == '@') ++start;
    if (!text::starts_with_ignoring_case(line.substr(start), "rem")) return false;
    return start + 3 == line.size() || is_space(line[start + 3]);
}

// Fixed-form Fortran: a comment letter in column 1; column 6 marks a continuation line.
std::optional<LineKind> classify_fortran_fixed(std::string_view line, std::size_t start) {
    const char first = line[0];
    if (first == 'C' || first == 'c' || first == '*' || first == '!') return LineKind::comment;
    if (start == 5) return LineKind::code;
    return std::nullopt;
}

}  // namespace

CommentLines::CommentLines(const Language& language) noexcept
    : rule_(language.rule),
      quotes_(language.quotes),
      backslash_escapes_(language.backslash_escapes),
      blocks_open_anywhere_(language.rule != CommentRule::blocks_at_line_start) {
    for (const BlockComment& block : language.block_comments) {
        if (block.open.empty()) break;
        blocks_[block_count_++] = block;
        if (blocks_open_anywhere_) note_marker_start(block.open.front());
    }
    for (const std::string_view marker : language.line_comments) {
        if (marker.empty()) break;
        line_markers_[line_marker_count_++] = marker;
        note_marker_start(marker.front());
    }
    for (const char quote : quotes_) may_start_marker_[std::uint8_t(quote)] = true;
    // Longest first, so that Lua's `--[[` is tried before `--`.
    std::ranges::sort(std::span(blocks_).first(block_count_), std::greater{},
                      [](const BlockComment& block) { return block.open.size(); });
    std::ranges::sort(std::span(line_markers_).first(line_marker_count_), std::greater{},
                      [](std::string_view marker) { return marker.size(); });
}

void CommentLines::note_marker_start(char first) noexcept {
    if (may_start_marker_[std::uint8_t(first)]) return;
    may_start_marker_[std::uint8_t(first)] = true;
    marker_starts_[marker_start_count_++] = first;
}

// Most code lines hold no marker at all: a search for each first byte settles them.
bool CommentLines::has_marker_from(std::string_view line, std::size_t position) const noexcept {
    const std::string_view rest = line.substr(position);
    return std::ranges::any_of(std::span(marker_starts_).first(marker_start_count_),
                               [&](char first) {
                                   return std::memchr(rest.data(), first, rest.size()) != nullptr;
                               });
}

LineKind CommentLines::classify(std::string_view line) noexcept {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
    const std::size_t start = skip_spaces(line, 0);
    if (start == line.size()) return LineKind::blank;
    if (const auto kind = classify_by_rule(line, start)) return *kind;
    return classify_markers(line, start);
}

std::optional<LineKind> CommentLines::classify_by_rule(std::string_view line,
                                                       std::size_t start) noexcept {
    switch (rule_) {
    case CommentRule::none:
    case CommentRule::pascal_directives:
        return std::nullopt;
    case CommentRule::cobol_indicator:
        if (line.size() > 6 && (line[6] == '*' || line[6] == '/')) return LineKind::comment;
        return std::nullopt;
    case CommentRule::fortran_fixed_form:
        return classify_fortran_fixed(line, start);
    case CommentRule::blocks_at_line_start:
        return classify_block_at_line_start(line, start);
    case CommentRule::rem_statement:
        if (open_block_ == no_block && is_rem_statement(line, start)) return LineKind::comment;
        return std::nullopt;
    case CommentRule::literate_haskell:
        return classify_literate(line);
    }
    return std::nullopt;
}

std::optional<LineKind> CommentLines::classify_block_at_line_start(std::string_view line,
                                                                   std::size_t start) noexcept {
    if (open_block_ != no_block) {
        if (starts_at(line, start, blocks_[open_block_].close)) open_block_ = no_block;
        return LineKind::comment;
    }
    for (std::size_t block = 0; block < block_count_; ++block) {
        if (starts_at(line, start, blocks_[block].open)) {
            open_block_ = block;
            return LineKind::comment;
        }
    }
    return std::nullopt;
}

// Outside code sections, every line is commentary; bird-track lines are code after the `>`.
std::optional<LineKind> CommentLines::classify_literate(std::string_view line) noexcept {
    if (in_code_section_) {
        if (!line.starts_with("\\end{code}")) return std::nullopt;
        in_code_section_ = false;
        return LineKind::comment;
    }
    if (line.starts_with("\\begin{code}")) {
        in_code_section_ = true;
        return LineKind::comment;
    }
    if (line.front() != '>') return LineKind::comment;
    const std::size_t code_start = skip_spaces(line, 1);
    if (code_start == line.size()) return LineKind::blank;
    return classify_markers(line, code_start);
}

LineKind CommentLines::classify_markers(std::string_view line, std::size_t position) noexcept {
    bool has_code = false;
    while (position < line.size()) {
        if (open_block_ != no_block) {
            position = skip_block(line, position);
            continue;
        }
        const char c = line[position];
        if (!may_start_marker_[std::uint8_t(c)]) {
            if (!has_code && !is_space(c)) {
                if (!has_marker_from(line, position)) return LineKind::code;
                has_code = true;
            }
            ++position;
            continue;
        }
        if (const std::size_t block = block_opening_at(line, position); block != no_block) {
            open_block_ = block;
            depth_ = 1;
            position += blocks_[block].open.size();
            continue;
        }
        if (line_comment_at(line, position)) break;
        if (!has_code && !has_marker_from(line, position + 1)) return LineKind::code;
        has_code = true;
        position = quotes_.find(c) == std::string_view::npos ? position + 1
                                                              : skip_string(line, position);
    }
    return has_code ? LineKind::code : LineKind::comment;
}

// From inside the open block to just after its close, or to the line end while it stays open.
// Each marker's next place is looked for again only once the position has passed it, so a
// line of many nested openings is read once, not once per opening.
std::size_t CommentLines::skip_block(std::string_view line, std::size_t position) noexcept {
    const BlockComment& block = blocks_[open_block_];
    std::size_t close = line.find(block.close, position);
    std::size_t open = block.nests ? line.find(block.open, position) : std::string_view::npos;
    const auto move_to = [&](std::size_t next) {
        position = next;
        if (close < position) close = line.find(block.close, position);
        if (open < position) open = line.find(block.open, position);
    };
    while (true) {
        if (open < close) {
            ++depth_;
            move_to(open + block.open.size());
            continue;
        }
        if (close == std::string_view::npos) return line.size();
        move_to(close + block.close.size());
        if (--depth_ == 0) {
            open_block_ = no_block;
            return position;
        }
    }
}

// From an opening quote to just after its closing one, or to the line end.
std::size_t CommentLines::skip_string(std::string_view line, std::size_t position) const noexcept {
    const char quote = line[position];
    for (++position; position < line.size(); ++position) {
        if (line[position] == quote) return position + 1;
        if (line[position] == '\\' && backslash_escapes_) ++position;
    }
    return line.size();
}

std::size_t CommentLines::block_opening_at(std::string_view line,
                                           std::size_t position) const noexcept {
    if (!blocks_open_anywhere_) return no_block;
    for (std::size_t block = 0; block < block_count_; ++block) {
        const std::string_view open = blocks_[block].open;
        if (!starts_at(line, position, open)) continue;
        const bool is_directive = rule_ == CommentRule::pascal_directives &&
                                  starts_at(line, position + open.size(), "$");
        return is_directive ? no_block : block;
    }
    return no_block;
}

bool CommentLines::line_comment_at(std::string_view line, std::size_t position) const noexcept {
    return std::ranges::any_of(std::span(line_markers_).first(line_marker_count_),
                               [&](std::string_view marker) {
                                   return starts_at(line, position, marker);
                               });
}

}  // namespace velloran::languages
