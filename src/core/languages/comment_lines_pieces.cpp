// A line too long to hold, classified from its pieces exactly as classify() does it whole.
#include <algorithm>

#include "languages/comment_lines.hpp"
#include "languages/line_bytes.hpp"

namespace velloran::languages {
namespace {

// A run of white space cut to this many of its bytes leaves the line's kind and state as they
// were: no marker, opening or close holds white space (a here-document's opening allows up to
// 4 bytes), the scans step over it, and the column rules read no further than column 7 and
// whether the leading run is 5 bytes long.
constexpr std::size_t kept_space_run = 16;
// A line's start this long, its white-space runs cut short, settles the line-start rules as
// the whole line does: each reads at most 12 bytes past a byte order mark, the leading white
// space, or literate Haskell's `>` and the white space after it, and a here-document's closing
// word 33; so their tests of the line's end (a white-space line, a lone `rem`, a lone `>`, the
// word alone) hold only when the start is the whole line.
constexpr std::size_t line_start_length = 64;

}  // namespace

// The start is kept, its white-space runs cut short, until it is long enough to settle the
// line-start rules; from there on the scan reads each piece joined to the bytes it looks back
// at and those it could not pass in the piece before.
void CommentLines::add_piece(std::string_view piece) {
    if (!piece.empty()) last_byte_ = piece.back();
    if (piece_stage_ == PieceStage::line_start) {
        piece = take_line_start(piece);
        if (line_start_.size() < line_start_length) return;
        settle_line_start();
    }
    if (piece_stage_ == PieceStage::markers) scan_piece(piece, false);
}

LineKind CommentLines::end_pieces() {
    LineKind kind = settled_kind_;
    switch (piece_stage_) {
    case PieceStage::line_start:  // the start is the whole line
        kind = classify(line_start_);
        break;
    case PieceStage::markers:
        scan_piece({}, true);
        [[fallthrough]];
    case PieceStage::settled_in_scan:
        end_line(&scan_, last_byte_);
        kind = scan_.kind();
        break;
    case PieceStage::settled_at_start:
        end_line(nullptr, last_byte_);
        break;
    }
    piece_stage_ = PieceStage::line_start;
    line_start_.clear();
    space_run_ = 0;
    scan_ = {};
    carry_.clear();
    resume_ = 0;
    last_byte_ = 0;
    return kind;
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
        settled_kind_ = *start.kind;
        piece_stage_ = PieceStage::settled_at_start;
        return;
    }
    carry_.assign(line.substr(start.scan_from));
    resume_ = 0;
    piece_stage_ = PieceStage::markers;
}

// Short of the line's end, the scan stops lookahead_ bytes before the text's end, so that
// every marker and opening it tries lies whole in the text; those bytes are carried to the
// next piece, after the lookback_ bytes before them.
void CommentLines::scan_piece(std::string_view piece, bool line_ends) {
    std::string joined;
    joined.reserve(carry_.size() + piece.size());
    joined.append(carry_).append(piece);
    if (!line_ends && joined.size() <= resume_ + lookahead_) {
        carry_ = std::move(joined);
        return;
    }
    const std::size_t limit = line_ends ? joined.size() : joined.size() - lookahead_;
    const std::size_t stop = scan_markers(joined, resume_, limit, scan_);
    if (line_ends || scan_.rest_is_settled) {
        piece_stage_ = PieceStage::settled_in_scan;
        return;
    }
    const std::size_t dropped = stop - std::min(stop, lookback_);
    carry_.assign(joined, dropped);
    resume_ = stop - dropped;
    if (scan_.first_code_at != none) {
        scan_.first_code_at = scan_.first_code_at < dropped ? none : scan_.first_code_at - dropped;
    }
}

}  // namespace velloran::languages
