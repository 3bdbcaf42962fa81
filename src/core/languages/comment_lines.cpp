#include "languages/comment_lines.hpp"

#include <algorithm>
#include <functional>

#include "languages/line_bytes.hpp"

namespace velloran::languages {
namespace {

// Forms with prefixes or hashes before those without, then the longest opening first:
// C#'s `@"` before `"""` before `"`.
bool tried_before(const StringForm& a, const StringForm& b) noexcept {
    const auto conditional = [](const StringForm& form) {
        return !form.prefixes.front().empty() || form.delimiter == Delimiter::hashes;
    };
    if (conditional(a) != conditional(b)) return conditional(a);
    return a.open.size() > b.open.size();
}

}  // namespace

CommentLines::CommentLines(const Language& language) noexcept
    : rule_(language.rule),
      blocks_open_anywhere_(language.rule != CommentRule::blocks_at_line_start),
      strings_(language.strings.first(std::min<std::size_t>(language.strings.size(), 8))),
      heredoc_(language.heredoc) {
    std::size_t longest_marker = 0;
    for (const BlockComment& block : language.block_comments) {
        if (block.open.empty()) break;
        blocks_[block_count_++] = block;
        if (blocks_open_anywhere_) mark_start(block.open, starts_comment, block.open.substr(0, 1));
        longest_marker = std::max({longest_marker, block.open.size(), block.close.size()});
    }
    for (const std::string_view marker : language.line_comments) {
        if (marker.empty()) break;
        line_markers_[line_marker_count_++] = marker;
        mark_start(marker, starts_comment, marker.substr(0, 1));
        longest_marker = std::max(longest_marker, marker.size());
    }
    lookahead_ = longest_marker + 1;
    for (const StringForm& form : strings_) {
        string_order_[string_count_++] = static_cast<std::uint8_t>(&form - strings_.data());
        mark_start(form.open, starts_string, form.multi_line ? form.open : std::string_view());
    }
    std::ranges::stable_sort(std::span(string_order_).first(string_count_),
                             [&](std::uint8_t a, std::uint8_t b) {
                                 return tried_before(strings_[a], strings_[b]);
                             });
    if (!heredoc_.open.empty()) mark_start(heredoc_.open, starts_heredoc, heredoc_.open);
    if (rule_ == CommentRule::docstrings) {
        constexpr std::string_view brackets = "([{)]}";
        for (std::size_t i = 0; i < brackets.size(); ++i) {
            const std::string_view bracket = brackets.substr(i, 1);
            mark_start(bracket, i < 3 ? opens_bracket : closes_bracket, bracket);
        }
    }
    if (string_count_ > 0 || !heredoc_.open.empty()) {
        lookahead_ = std::max(lookahead_, opening_reach);
        lookback_ = opening_lookback;
    }
    // Longest first, so that Lua's `--[[` is tried before `--`.
    std::ranges::sort(std::span(blocks_).first(block_count_), std::greater{},
                      [](const BlockComment& block) { return block.open.size(); });
    std::ranges::sort(std::span(line_markers_).first(line_marker_count_), std::greater{},
                      [](std::string_view marker) { return marker.size(); });
}

void CommentLines::mark_start(std::string_view marker, std::uint8_t role,
                              std::string_view needle) noexcept {
    byte_roles_[static_cast<std::uint8_t>(marker.front())] |= role;
    if (needle.empty()) return;
    const auto needles = std::span(needles_).first(needle_count_);
    if (std::ranges::find(needles, needle) != needles.end()) return;
    needles_[needle_count_++] = needle;
    begins_needle_[static_cast<std::uint8_t>(needle.front())] = true;
}

// Most code lines hold no marker at all: one pass over the rest of the line, looking up
// each byte, settles them (a search per needle costs more on lines this short).
bool CommentLines::has_marker_from(std::string_view line, std::size_t position) const noexcept {
    const auto needles = std::span(needles_).first(needle_count_);
    for (std::size_t at = position; at < line.size(); ++at) {
        if (!begins_needle_[static_cast<std::uint8_t>(line[at])]) continue;
        const std::string_view rest = line.substr(at);
        if (std::ranges::any_of(needles, [&](std::string_view needle) {
                return rest.starts_with(needle);
            })) {
            return true;
        }
    }
    return false;
}

LineKind CommentLines::classify(std::string_view line) noexcept {
    line = without_byte_order_mark(line);
    const LineStart start = read_line_start(line);
    if (start.kind) {
        end_line(nullptr, line.empty() ? '\0' : line.back());
        return *start.kind;
    }
    Scan scan;
    scan_markers(line, start.scan_from, line.size(), scan);
    end_line(&scan, line.back());
    return scan.kind();
}

void CommentLines::end_line(const Scan* scan, char last_byte) noexcept {
    if (carried_.string != none && !strings_[carried_.string].multi_line) close_string();
    if (carried_.heredoc == HeredocStage::opened) {
        carried_.heredoc = HeredocStage::body;
        if (carried_.string != none) close_string();
    }
    if (rule_ == CommentRule::docstrings) {
        carried_.continued = scan != nullptr && !scan->rest_is_settled &&
                             carried_.string == none && last_byte == '\\';
    }
}

CommentLines::LineStart CommentLines::read_line_start(std::string_view line) noexcept {
    const std::size_t start = skip_spaces(line, 0);
    if (start == line.size()) return {LineKind::blank, start};
    if (carried_.heredoc == HeredocStage::body) {
        if (ends_heredoc(line, start, carried_.heredoc_word.view())) {
            carried_.heredoc = HeredocStage::none;
            carried_.heredoc_word.clear();
        }
        return {LineKind::code, start};
    }
    if (carried_.string != none) return {std::nullopt, start};
    if (rule_ == CommentRule::literate_haskell) return read_literate_start(line, start);
    return {classify_by_rule(line, start), start};
}

// Reads markers and strings from `position` up to `limit`, and returns where it stopped: at
// or past the limit, or at the text's end once the rest of the line cannot change the scan.
// The text runs to the line's end exactly when the limit is its size; short of that, every
// marker and opening tried must lie whole in the text before it.
std::size_t CommentLines::scan_markers(std::string_view text, std::size_t position,
                                       std::size_t limit, Scan& scan) noexcept {
    const bool line_ends = limit == text.size();
    while (position < limit) {
        if (carried_.block != none) {
            position = skip_block(text, position, limit);
            continue;
        }
        if (carried_.string != none) {
            position = skip_string(text, position, limit, scan);
            continue;
        }
        position = skip_plain_bytes(text, position, limit, line_ends, scan);
        if (position >= limit) break;
        position = read_marker(text, position, line_ends, scan);
        if (scan.rest_is_settled) return text.size();
    }
    return position;
}

// Outside comments and strings, up to the next byte that may begin something (or the text's
// end, once the line's first code has no marker after it).
std::size_t CommentLines::skip_plain_bytes(std::string_view text, std::size_t position,
                                           std::size_t limit, bool line_ends,
                                           Scan& scan) const noexcept {
    const auto plain = [&](std::size_t at) {
        return byte_roles_[static_cast<std::uint8_t>(text[at])] == 0;
    };
    while (!scan.has_code && position < limit && plain(position)) {
        position = is_space(text[position]) ? position + 1
                                            : code_at(text, position, line_ends, scan);
    }
    while (position < limit && plain(position)) ++position;
    return position;
}

// A byte that may begin a comment, a string, a here-document or a bracket: what it begins,
// and the position after it.
std::size_t CommentLines::read_marker(std::string_view text, std::size_t position,
                                      bool line_ends, Scan& scan) noexcept {
    const std::uint8_t role = byte_roles_[static_cast<std::uint8_t>(text[position])];
    if (role & starts_comment) {
        if (const std::size_t block = block_opening_at(text, position); block != none) {
            carried_.block = block;
            carried_.depth = 1;
            return position + blocks_[block].open.size();
        }
        if (line_comment_at(text, position)) {
            scan.rest_is_settled = true;
            return text.size();
        }
    }
    if (role & starts_string) {
        const std::size_t end = open_string_at(text, position, line_ends, scan);
        if (end != none) return end;
    }
    if ((role & starts_heredoc) && carried_.heredoc == HeredocStage::none) {
        const std::size_t end =
            heredoc_opening_end(heredoc_, text, position, carried_.heredoc_word);
        if (end != none) {
            carried_.heredoc = HeredocStage::opened;
            code_at(text, position, false, scan);
            return end;
        }
    }
    if (role & opens_bracket) ++carried_.brackets;
    if ((role & closes_bracket) && carried_.brackets > 0) --carried_.brackets;
    return code_at(text, position, line_ends, scan);
}

// The byte at `position` is code: the position after it, or the text's end when it is the
// line's first code and no marker follows it.
std::size_t CommentLines::code_at(std::string_view text, std::size_t position, bool line_ends,
                                  Scan& scan) const noexcept {
    if (scan.has_code) return position + 1;
    scan.has_code = true;
    scan.first_code_at = position;
    return line_ends && !has_marker_from(text, position + 1) ? text.size() : position + 1;
}

// From inside the open block to just after its close, or to the limit while it stays open.
// Each marker's next place is looked for again only once the position has passed it, so a
// line of many nested openings is read once, not once per opening. A marker found from the
// limit on counts as not found: the scan of the next piece finds it again.
std::size_t CommentLines::skip_block(std::string_view text, std::size_t position,
                                     std::size_t limit) noexcept {
    const BlockComment& block = blocks_[carried_.block];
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
            ++carried_.depth;
            move_to(open + block.open.size());
            continue;
        }
        if (close == std::string_view::npos) return std::max(position, limit);
        move_to(close + block.close.size());
        if (--carried_.depth == 0) {
            carried_.block = none;
            return position;
        }
    }
}

std::size_t CommentLines::block_opening_at(std::string_view line,
                                           std::size_t position) const noexcept {
    if (!blocks_open_anywhere_) return none;
    for (std::size_t block = 0; block < block_count_; ++block) {
        const std::string_view open = blocks_[block].open;
        if (!starts_at(line, position, open)) continue;
        const bool is_directive = rule_ == CommentRule::pascal_directives &&
                                  starts_at(line, position + open.size(), "$");
        return is_directive ? none : block;
    }
    return none;
}

bool CommentLines::line_comment_at(std::string_view line, std::size_t position) const noexcept {
    return std::ranges::any_of(std::span(line_markers_).first(line_marker_count_),
                               [&](std::string_view marker) {
                                   return starts_at(line, position, marker);
                               });
}

}  // namespace velloran::languages
