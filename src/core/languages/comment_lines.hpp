#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "languages/language_table.hpp"
#include "languages/string_openings.hpp"

namespace velloran::languages {

enum class LineKind : std::uint8_t { blank, comment, code };

// Tells the blank, comment and code lines of one file apart, fed its physical lines in
// order (UTF-8, without their line ends; a byte order mark at a line's start is skipped).
// Build one per file: an open block comment and its nesting depth, an open multi-line string
// and the close it waits for, an open here-document, and Python's brackets carry from line
// to line.
//
// Rules, in the order they apply:
//  1. A line of white space only is blank, inside a block comment or a string or not.
//  2. A line inside a here-document is code; the one that closes it too.
//  3. The language's own rule (COBOL's column 7, Fortran's column 1, literate Haskell's
//     code lines) decides a line it covers, unless the line begins inside a string.
//  4. A line is a comment when, leading white space aside, nothing but comments stands on
//     it: a line comment, lines inside a block, a line that closes a block followed by white
//     space or another comment, a block opened at the start with only comment after it.
//  5. Between a string's opening and its close, markers are text: `"/*"` opens no block.
//     A string of a multi-line form (raw strings, text blocks, template literals, Lua's long
//     brackets) goes on over the lines until its close; it is part of a statement, so each
//     line of it that holds more than white space is code, the line of its close included,
//     whatever follows the close. Other strings end with their line.
//  6. A docstring (CommentRule::docstrings) is documentation: its lines count as comment
//     lines, as a block comment's do, and code after its close makes that line code. A
//     triple-quoted string assigned, passed or returned is code as rule 5 says.
//  7. Any other text makes the line code: code with a trailing comment, code after a block
//     or a string closes, code before a block opens (the lines after it are then inside it).
//
// What it gets wrong, knowingly: a lone quote of a multi-line form outside a string (`/'/`,
// a Ruby regular expression) swaps string and code until the next quote of its kind, and so
// does a quote missed after a `#` that starts no comment (a shell's `$#`); a lone quote of
// another form hides the markers after it on its line (C++'s digit separators, `1'000`); a
// line that is a here-document's word after white space closes it even where the opening
// allowed no indentation, and of two here-documents opened on one line only the first is
// read; Python's single-quoted docstrings are code; YAML's block scalars, Ruby's `%q()`,
// Groovy's slashy strings, Perl's quotes and PHP's multi-line strings are not known; Lua's
// long comments beyond level 2 and Perl's POD commands other than those listed are not known;
// a COBOL or Fortran fixed-form column is counted in bytes, a tab as one; a `.f` or `.for`
// file written in free form has its statements that begin in column 1 with `c` (`call`,
// `character`) taken for comments.
class CommentLines {
public:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    enum class HeredocStage : std::uint8_t { none, opened, body };

    // What one line leaves for the lines after it.
    struct CarriedState {
        std::size_t block = none;  // the open block comment
        std::size_t depth = 0;
        std::size_t string = none;  // the open string's form, in Language::strings
        Terminator string_close;
        bool docstring = false;
        HeredocStage heredoc = HeredocStage::none;
        Terminator heredoc_word;
        std::uint32_t brackets = 0;  // docstrings' languages: brackets still open
        bool continued = false;      // docstrings' languages: the line ended in a backslash
        bool in_code_section = false;  // literate Haskell, between \begin{code} and \end{code}

        bool operator==(const CarriedState&) const = default;
    };

    explicit CommentLines(const Language& language) noexcept;

    LineKind classify(std::string_view line) noexcept;

    // A line too long to hold, given in pieces in order: each piece is fed, then the line ends.
    // The kind and the state carried to the next line are exactly what classify() would give
    // the whole line. Holds at most a few dozen bytes beyond the piece given.
    void add_piece(std::string_view piece);
    LineKind end_pieces();

    const CarriedState& carried() const noexcept { return carried_; }

private:
    // What a byte may begin, outside comments and strings.
    enum ByteRole : std::uint8_t {
        starts_comment = 1,
        starts_string = 2,
        starts_heredoc = 4,
        opens_bracket = 8,
        closes_bracket = 16,
    };

    // What a line's start settles: its kind, or where the scan of its markers begins.
    struct LineStart {
        std::optional<LineKind> kind;
        std::size_t scan_from = 0;
    };

    // How far the scan of one line has come; a piece may end inside a string.
    struct Scan {
        bool has_code = false;
        std::size_t first_code_at = none;  // in the text scanned; none once it was left behind
        bool rest_is_settled = false;  // a line comment or a string to the line's end began

        LineKind kind() const noexcept { return has_code ? LineKind::code : LineKind::comment; }
    };

    enum class PieceStage : std::uint8_t { line_start, markers, settled_at_start, settled_in_scan };

    LineStart read_line_start(std::string_view line) noexcept;
    // The kind the language's own rule gives the line, if the rule decides it.
    std::optional<LineKind> classify_by_rule(std::string_view line, std::size_t start) noexcept;
    std::optional<LineKind> classify_block_at_line_start(std::string_view line,
                                                         std::size_t start) noexcept;
    LineStart read_literate_start(std::string_view line, std::size_t start) noexcept;
    std::size_t scan_markers(std::string_view text, std::size_t position, std::size_t limit,
                             Scan& scan) noexcept;
    std::size_t skip_plain_bytes(std::string_view text, std::size_t position, std::size_t limit,
                                 bool line_ends, Scan& scan) const noexcept;
    std::size_t read_marker(std::string_view text, std::size_t position, bool line_ends,
                            Scan& scan) noexcept;
    std::size_t code_at(std::string_view text, std::size_t position, bool line_ends,
                        Scan& scan) const noexcept;
    std::size_t skip_block(std::string_view text, std::size_t position,
                           std::size_t limit) noexcept;
    std::size_t open_string_at(std::string_view text, std::size_t position, bool line_ends,
                               Scan& scan) noexcept;
    bool opens_docstring(std::string_view text, std::size_t position,
                         const Scan& scan) const noexcept;
    std::size_t skip_string(std::string_view text, std::size_t position, std::size_t limit,
                            Scan& scan) noexcept;
    void close_string() noexcept;
    std::size_t block_opening_at(std::string_view line, std::size_t position) const noexcept;
    bool line_comment_at(std::string_view line, std::size_t position) const noexcept;
    // `marker`'s first byte may begin `role`; once the line holds code, the rest of it matters
    // only where `needle` (when not empty) occurs.
    void mark_start(std::string_view marker, std::uint8_t role, std::string_view needle) noexcept;
    bool has_marker_from(std::string_view line, std::size_t position) const noexcept;
    // What the line's end does to the state: a one-line string ends, a here-document's body
    // begins, a backslash continues Python's line. `scan` is null when the line start settled it.
    void end_line(const Scan* scan, char last_byte) noexcept;

    std::string_view take_line_start(std::string_view piece);
    void settle_line_start();
    void scan_piece(std::string_view piece, bool line_ends);

    CommentRule rule_;
    bool blocks_open_anywhere_;  // false where blocks open only at the start of a line
    std::array<BlockComment, 8> blocks_{};  // longest opening first
    std::size_t block_count_ = 0;
    std::array<std::string_view, 3> line_markers_{};  // longest first
    std::size_t line_marker_count_ = 0;
    std::span<const StringForm> strings_;
    std::array<std::uint8_t, 8> string_order_{};  // the order the forms are tried in
    std::size_t string_count_ = 0;
    Heredoc heredoc_;
    std::array<std::uint8_t, 256> byte_roles_{};  // what each byte may begin
    // What can still change a line's kind or the state once it holds code, each once: the
    // first bytes of comment markers, the openings of multi-line strings and here-documents
    // (`"""`, not `"`), brackets.
    std::array<std::string_view, 16> needles_{};
    std::size_t needle_count_ = 0;
    std::array<bool, 256> begins_needle_{};  // the needles' first bytes
    // How far short of a piece's end the scan stops, so that every marker and opening it tries
    // lies whole in the piece, with the bytes after it that the openings read.
    std::size_t lookahead_ = 1;
    // How many bytes before the scan's position the openings read: a piece keeps them.
    std::size_t lookback_ = 0;
    CarriedState carried_;

    // The line being given in pieces.
    PieceStage piece_stage_ = PieceStage::line_start;
    std::string line_start_;      // its start, white-space runs cut short, until it settles
    std::size_t space_run_ = 0;   // white-space bytes at the end of line_start_
    Scan scan_;
    std::string carry_;           // the bytes looked back at, then those the scan has not passed
    std::size_t resume_ = 0;      // where in carry_ the scan goes on
    char last_byte_ = 0;
    LineKind settled_kind_ = LineKind::blank;
};

}  // namespace velloran::languages
