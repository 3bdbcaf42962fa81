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

std::string_view without_byte_order_mark(std::string_view line) noexcept {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
    return line;
}

// Fixed-form Fortran: a comment letter in column 1; column 6 marks a continuation line.
std::optional<LineKind> classify_fortran_fixed(std::string_view line, std::size_t start) {
    const char first = line[0];
    if (first == 'C' || first == 'c' || first == '*' || first == '!') return LineKind::comment;
    if (start == 5) return LineKind::code;
    return std::nullopt;
}

// A run of white space cut to this many of its bytes leaves the line's kind and state as they
// were: no marker or quote holds white space, the scans step over it, and the column rules
// read no further than column 7 and whether the leading run is 5 bytes long.
constexpr std::size_t kept_space_run = 16;
// A line's start this long, its white-space runs cut short, settles the line-start rules as
// the whole line does: each reads at most 12 bytes past a byte order mark, the leading white
// space, or literate Haskell's `>` and the white space after it; so their tests of the line's
// end (a white-space line, a lone `rem`, a lone `>`) hold only when the start is the whole line.
constexpr std::size_t line_start_length = 64;

}  // namespace

CommentLines::CommentLines(const Language& language) noexcept
    : rule_(language.rule),
      quotes_(language.quotes),
      backslash_escapes_(language.backslash_escapes),
      blocks_open_anywhere_(language.rule != CommentRule::blocks_at_line_start) {
    std::size_t longest_marker = 0;
    for (const BlockComment& block : language.block_comments) {
        if (block.open.empty()) break;
        blocks_[block_count_++] = block;
        if (blocks_open_anywhere_) note_marker_start(block.open.front());
        longest_marker = std::max({longest_marker, block.open.size(), block.close.size()});
    }
    for (const std::string_view marker : language.line_comments) {
        if (marker.empty()) break;
        line_markers_[line_marker_count_++] = marker;
        note_marker_start(marker.front());
        longest_marker = std::max(longest_marker, marker.size());
    }
    lookahead_ = longest_marker + 1;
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
    line = without_byte_order_mark(line);
    const LineStart start = read_line_start(line);
    if (start.kind) return *start.kind;
    Scan scan;
    scan_markers(line, start.scan_from, line.size(), scan);
    return scan.kind();
}

// The start is kept, its white-space runs cut short, until it is long enough to settle the
// line-start rules; from there on the scan of markers reads each piece joined to the few
// bytes it could not pass in the piece before.
void CommentLines::add_piece(std::string_view piece) {
    if (piece_stage_ == PieceStage::line_start) {
        piece = take_line_start(piece);
        if (line_start_.size() < line_start_length) return;
        settle_line_start();
    }
    if (piece_stage_ == PieceStage::markers) scan_piece(piece, false);
}

LineKind CommentLines::end_pieces() {
    if (piece_stage_ == PieceStage::line_start) settle(classify(line_start_));
    if (piece_stage_ == PieceStage::markers) scan_piece({}, true);
    piece_stage_ = PieceStage::line_start;
    line_start_.clear();
    space_run_ = 0;
    scan_ = {};
    carry_.clear();
    return settled_kind_;
}

std::string_view CommentLines::take_line_start(std::string_view piece) {
    while (!piece.empty() && line_start_.size() < line_start_length) {
        const char c = piece.front();
        piece.remove_prefix(1);
        space_run_ = is_space(c) ? space_run_ + 1 : 0;
        if (space_run_ <= kept_space_run) line_start_ += c;
    }
    return piece;
}

void CommentLines::settle_line_start() {
    const std::string_view line = without_byte_order_mark(line_start_);
    const LineStart start = read_line_start(line);
    if (start.kind) {
        settle(*start.kind);
        return;
    }
    carry_.assign(line.substr(start.scan_from));
    piece_stage_ = PieceStage::markers;
}

// Short of the line's end, the scan stops lookahead_ bytes before the text's end, so that
// every marker it tries lies whole in the text; those bytes are carried to the next piece.
void CommentLines::scan_piece(std::string_view piece, bool line_ends) {
    std::string joined;
    joined.reserve(carry_.size() + piece.size());
    joined.append(carry_).append(piece);
    if (!line_ends && joined.size() <= lookahead_) {
        carry_ = std::move(joined);
        return;
    }
    const std::size_t limit = line_ends ? joined.size() : joined.size() - lookahead_;
    const std::size_t stop = scan_markers(joined, 0, limit, scan_);
    if (line_ends || scan_.rest_is_comment) {
        settle(scan_.kind());
        return;
    }
    carry_.assign(joined, stop);
}

void CommentLines::settle(LineKind kind) noexcept {
    settled_kind_ = kind;
    piece_stage_ = PieceStage::settled;
}

CommentLines::LineStart CommentLines::read_line_start(std::string_view line) noexcept {
    const std::size_t start = skip_spaces(line, 0);
    if (start == line.size()) return {LineKind::blank, start};
    if (rule_ == CommentRule::literate_haskell) return read_literate_start(line, start);
    return {classify_by_rule(line, start), start};
}

std::optional<LineKind> CommentLines::classify_by_rule(std::string_view line,
                                                       std::size_t start) noexcept {
    switch (rule_) {
    case CommentRule::none:
    case CommentRule::pascal_directives:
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
        if (open_block_ == no_block && is_rem_statement(line, start)) return LineKind::comment;
        return std::nullopt;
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
CommentLines::LineStart CommentLines::read_literate_start(std::string_view line,
                                                          std::size_t start) noexcept {
    if (in_code_section_) {
        if (!line.starts_with("\\end{code}")) return {std::nullopt, start};
        in_code_section_ = false;
        return {LineKind::comment, start};
    }
    if (line.starts_with("\\begin{code}")) {
        in_code_section_ = true;
        return {LineKind::comment, start};
    }
    if (line.front() != '>') return {LineKind::comment, start};
    const std::size_t code_start = skip_spaces(line, 1);
    if (code_start == line.size()) return {LineKind::blank, code_start};
    return {std::nullopt, code_start};
}

// Reads markers and strings from `position` up to `limit`, and returns where it stopped: at
// or past the limit, or at the text's end once the rest of the line cannot change the scan.
// The text runs to the line's end exactly when the limit is its size; short of that, every
// marker tried must lie whole in the text before it.
std::size_t CommentLines::scan_markers(std::string_view text, std::size_t position,
                                       std::size_t limit, Scan& scan) noexcept {
    const bool line_ends = limit == text.size();
    if (scan.open_quote != 0) position = skip_string(text, position, limit, scan);
    while (position < limit) {
        if (open_block_ != no_block) {
            position = skip_block(text, position, limit);
            continue;
        }
        const char c = text[position];
        if (!may_start_marker_[std::uint8_t(c)]) {
            if (!scan.has_code && !is_space(c)) {
                scan.has_code = true;
                if (line_ends && !has_marker_from(text, position)) return text.size();
            }
            ++position;
            continue;
        }
        if (const std::size_t block = block_opening_at(text, position); block != no_block) {
            open_block_ = block;
            depth_ = 1;
            position += blocks_[block].open.size();
            continue;
        }
        if (line_comment_at(text, position)) {
            scan.rest_is_comment = true;
            return text.size();
        }
        if (!scan.has_code) {
            scan.has_code = true;
            if (line_ends && !has_marker_from(text, position + 1)) return text.size();
        }
        if (quotes_.find(c) == std::string_view::npos) {
            ++position;
        } else {
            scan.open_quote = c;
            position = skip_string(text, position + 1, limit, scan);
        }
    }
    return position;
}

// From inside the open block to just after its close, or to the limit while it stays open.
// Each marker's next place is looked for again only once the position has passed it, so a
// line of many nested openings is read once, not once per opening. A marker found from the
// limit on counts as not found: the scan of the next piece finds it again.
std::size_t CommentLines::skip_block(std::string_view text, std::size_t position,
                                     std::size_t limit) noexcept {
    const BlockComment& block = blocks_[open_block_];
    const auto find = [&](std::string_view marker) {
        const std::size_t found = text.find(marker, position);
        return found < limit ? found : std::string_view::npos;
    };
    std::size_t close = find(block.close);
    std::size_t open = block.nests ? find(block.open) : std::string_view::npos;
    const auto move_to = [&](std::size_t next) {
        position = next;
        if (close < position) close = find(block.close);
        if (open < position) open = find(block.open);
    };
    while (true) {
        if (open < close) {
            ++depth_;
            move_to(open + block.open.size());
            continue;
        }
        if (close == std::string_view::npos) return std::max(position, limit);
        move_to(close + block.close.size());
        if (--depth_ == 0) {
            open_block_ = no_block;
            return position;
        }
    }
}

// From inside a string to just after its closing quote, or to the limit while it stays open
// (one byte past it when the limit's last byte escapes the next).
std::size_t CommentLines::skip_string(std::string_view text, std::size_t position,
                                      std::size_t limit, Scan& scan) const noexcept {
    for (; position < limit; ++position) {
        if (text[position] == scan.open_quote) {
            scan.open_quote = 0;
            return position + 1;
        }
        if (text[position] == '\\' && backslash_escapes_) ++position;
    }
    return std::min(position, text.size());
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
