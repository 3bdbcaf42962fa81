#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "languages/language_table.hpp"

namespace velloran::languages {

enum class LineKind : std::uint8_t { blank, comment, code };

// Tells the blank, comment and code lines of one file apart, fed its physical lines in
// order (UTF-8, without their line ends; a byte order mark at a line's start is skipped).
// Build one per file: an open block comment and its nesting depth carry from line to line.
//
// Rules, in the order they apply:
//  1. A line of white space only is blank, inside a block comment or not.
//  2. The language's own rule (COBOL's column 7, Fortran's column 1, literate Haskell's
//     code lines) decides a line it covers.
//  3. A line is a comment when, leading white space aside, nothing but comments stands on
//     it: a line comment, lines inside a block, a line that closes a block followed by white
//     space or another comment, a block opened at the start with only comment after it.
//  4. Any other text makes the line code: code with a trailing comment, code after a block
//     closes, code before a block opens (the lines after it are then inside the block).
//  5. Between the language's quotes on one line, markers are text: `"/*"` opens no block.
//
// What it gets wrong, knowingly: strings that span lines (raw strings, Python's triple
// quotes, template literals) are seen one line at a time, so markers on their later lines
// count; character literals in languages whose quotes leave out `'` (Rust's `'"'`) open a
// string; Lua's long brackets beyond level 2 and Perl's POD commands other than those
// listed are not known; a COBOL or Fortran fixed-form column is counted in bytes, a tab
// as one; a `.f` or `.for` file written in free form has its statements that begin in
// column 1 with `c` (`call`, `character`) taken for comments.
class CommentLines {
public:
    explicit CommentLines(const Language& language) noexcept;

    LineKind classify(std::string_view line) noexcept;

    // A line too long to hold, given in pieces in order: each piece is fed, then the line ends.
    // The kind and the state carried to the next line are exactly what classify() would give
    // the whole line. Holds at most a few bytes beyond the piece given.
    void add_piece(std::string_view piece);
    LineKind end_pieces();

private:
    static constexpr std::size_t no_block = static_cast<std::size_t>(-1);

    // What a line's start settles: its kind, or where the scan of its markers begins.
    struct LineStart {
        std::optional<LineKind> kind;
        std::size_t scan_from = 0;
    };

    // How far the scan of one line's markers has come; a piece may end inside a string.
    struct Scan {
        bool has_code = false;
        char open_quote = 0;            // the quote of a string still open, or 0
        bool rest_is_comment = false;   // a line comment began: the rest is not read

        LineKind kind() const noexcept { return has_code ? LineKind::code : LineKind::comment; }
    };

    enum class PieceStage : std::uint8_t { line_start, markers, settled };

    LineStart read_line_start(std::string_view line) noexcept;
    // The kind the language's own rule gives the line, if the rule decides it.
    std::optional<LineKind> classify_by_rule(std::string_view line, std::size_t start) noexcept;
    std::optional<LineKind> classify_block_at_line_start(std::string_view line,
                                                         std::size_t start) noexcept;
    LineStart read_literate_start(std::string_view line, std::size_t start) noexcept;
    std::size_t scan_markers(std::string_view text, std::size_t position, std::size_t limit,
                             Scan& scan) noexcept;
    std::size_t skip_block(std::string_view text, std::size_t position,
                           std::size_t limit) noexcept;
    std::size_t skip_string(std::string_view text, std::size_t position, std::size_t limit,
                            Scan& scan) const noexcept;
    std::size_t block_opening_at(std::string_view line, std::size_t position) const noexcept;
    bool line_comment_at(std::string_view line, std::size_t position) const noexcept;
    void note_marker_start(char first) noexcept;
    bool has_marker_from(std::string_view line, std::size_t position) const noexcept;

    std::string_view take_line_start(std::string_view piece);
    void settle_line_start();
    void scan_piece(std::string_view piece, bool line_ends);
    void settle(LineKind kind) noexcept;

    CommentRule rule_;
    std::string_view quotes_;
    bool backslash_escapes_;
    bool blocks_open_anywhere_;  // false where blocks open only at the start of a line
    std::array<BlockComment, 8> blocks_{};  // longest opening first
    std::size_t block_count_ = 0;
    std::array<std::string_view, 3> line_markers_{};  // longest first
    std::size_t line_marker_count_ = 0;
    std::array<bool, 256> may_start_marker_{};  // first bytes of markers and quotes
    std::array<char, 16> marker_starts_{};      // first bytes of markers, each once
    std::size_t marker_start_count_ = 0;
    std::size_t open_block_ = no_block;
    std::size_t depth_ = 0;
    bool in_code_section_ = false;  // literate Haskell, between \begin{code} and \end{code}
    // How far short of a piece's end the scan stops, so that every marker it tries lies whole
    // in the piece, with the byte after it that Pascal's directives look at.
    std::size_t lookahead_ = 1;

    // The line being given in pieces.
    PieceStage piece_stage_ = PieceStage::line_start;
    std::string line_start_;      // its start, white-space runs cut short, until it settles
    std::size_t space_run_ = 0;   // white-space bytes at the end of line_start_
    Scan scan_;
    std::string carry_;           // bytes the scan has not passed yet
    LineKind settled_kind_ = LineKind::blank;
};

}  // namespace velloran::languages
