#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace velloran::languages {

// A pair of markers that enclose a comment over any number of lines.
struct BlockComment {
    std::string_view open;
    std::string_view close;
    // A nesting block closes only when every opening inside it has closed: `/* a /* b */ c */`
    // is one comment in Rust, while C ends it at the first `*/`.
    bool nests = false;
};

// What inside a string does not end it.
enum class Escape : std::uint8_t {
    backslash,      // `\"`, and `\\` before the close
    doubled_close,  // a one-byte close written twice: `""` in C#'s `@"…"`
    none,
};

// How a string's close is found.
enum class Delimiter : std::uint8_t {
    fixed,        // `close` as written
    to_line_end,  // none: the string runs to the line's end (Zig's `\\` lines)
    // One character, or a backslash escape, between `open` and `close` (`'a'`, `'\n'`,
    // `'字'`); any other `open` is code, as Rust's lifetimes and Haskell's primes are. A name
    // right before `open` makes it code too, unless it is one of the prefixes (`b'x'`).
    character,
    // C++'s `R"tag( … )tag"`: up to 16 bytes of tag between the quote and `(`; without the
    // `(` the quote opens a plain string.
    cpp_raw,
    // `r#"…"#`: the `#`s between the prefix and `open` (up to 16) follow `close`. Without
    // prefixes, at least one `#` and no name before them: Swift's `#"…"#`.
    hashes,
    // Long brackets, `[[ … ]]`, `[==[ … ]==]`: `open` is `[`, then up to 16 `=`, then `[`.
    long_brackets,
    // C#'s raw strings: a run of three quotes or more (up to 16), closed by as many.
    quote_run,
};

// How one kind of string literal is written. A language's forms are tried longest opening
// first, those with prefixes or hashes before the others.
struct StringForm {
    std::string_view open;
    std::string_view close;
    // A multi-line form goes on to the next line while it is open; any other ends with its line.
    bool multi_line = false;
    Escape escape = Escape::backslash;
    Delimiter delimiter = Delimiter::fixed;
    // When listed, one of these stands right before `open` (before the `#`s of `hashes`),
    // with no letter, digit or `_` before it: `R` and `u8R` for C++'s raw strings, `@` for
    // C#'s verbatim ones.
    std::array<std::string_view, 5> prefixes{};
};

// Here-documents: `<<EOF` opens a string whose lines run up to a line that, after white
// space, is the word (`EOF`, `EOF;`). The word is a name of up to 32 bytes, or one in quotes;
// `-` or `~` may come first (`<<-EOF`, `<<~EOS`), and a backslash before a bare word.
struct Heredoc {
    std::string_view open;  // `<<`, `<<<`; empty for none
    bool space_before_word = false;  // `cat << EOF`: up to 4 bytes of white space
    // A bare word must begin with a capital letter (Ruby's and Perl's `<<EOS`, where `a <<b`
    // is a shift); after `-`, `~` or in quotes it may be any name.
    bool capital_bare_word = false;
};

// A rule that markers alone cannot express.
enum class CommentRule : std::uint8_t {
    none,
    // COBOL's fixed form: `*` or `/` in column 7, the indicator area, makes the line a comment.
    cobol_indicator,
    // Fortran's fixed form: `C`, `c`, `*` or `!` in column 1 makes the line a comment.
    fortran_fixed_form,
    // Block markers count only as the first text of a line: Ruby's `=begin`/`=end`, Perl's
    // POD, MATLAB's `%{`/`%}`. The lines that open and close such a block are comments whole.
    blocks_at_line_start,
    // `{$` and `(*$` open compiler directives, which are code, not comments.
    pascal_directives,
    // `REM` (any case, `@REM` in batch files) followed by white space or the line end starts
    // a line comment when it is the first word of a line.
    rem_statement,
    // Literate Haskell: only lines that begin with `>` or stand between `\begin{code}` and
    // `\end{code}` hold code; every other line is commentary.
    literate_haskell,
    // Python's docstrings: a multi-line string that is a statement of its own, its opening
    // quotes the first text of a line (after a prefix `r` or `u`), outside brackets and not
    // after a line that ends in a backslash, is documentation: its lines are comments.
    docstrings,
};

// What part a kind of file plays in a program.
enum class Role : std::uint8_t {
    program_logic,  // general-purpose languages, single-file components included
    markup,         // markup and templates: HTML, XML layouts, server pages, template engines
    styles,         // style sheets
    build_config,   // build files, configuration, shell and batch scripts
    data,           // queries and schemas of data: SQL, GraphQL, interface definitions
};

inline constexpr std::size_t role_count = 5;

// The role's name for the report: "program logic", "markup and templates", "styles",
// "build and configuration", "data".
std::string_view role_name(Role role) noexcept;

// How one language writes its files, comments and strings. Lists hold their entries first
// and end at the first empty one.
struct Language {
    std::string_view name;  // as the program-size report prints it
    Role role = Role::program_logic;
    std::array<std::string_view, 16> extensions{};  // each with its leading dot
    std::array<std::string_view, 6> file_names{};   // whole names, such as "Makefile"
    std::array<std::string_view, 3> line_comments{};
    std::array<BlockComment, 8> block_comments{};
    // Comment markers inside a string are text, and so are the lines of a multi-line string
    // (up to 8 forms).
    std::span<const StringForm> strings{};
    Heredoc heredoc{};
    CommentRule rule = CommentRule::none;
};

// Every language the table knows, each file name and extension under exactly one of them.
std::span<const Language> languages() noexcept;

// The language of a file, by its name (anything up to a last `/` is ignored): the whole
// name first, exactly as written (`Makefile`, `CMakeLists.txt`), then the longest
// extension the table lists (`build.gradle.kts` is Kotlin through `.gradle.kts`). Names
// compare case-sensitively, as the language registry's keys do, so `.R` is listed beside
// `.r`. Null when the table does not know the file.
const Language* find_language(std::string_view file_name) noexcept;

// The language that lists `key` exactly, as an extension with its dot or a whole file
// name; null when none does.
const Language* language_of_key(std::string_view key) noexcept;

// The name of the file's language for the program-size report; for a file the table does
// not know, its extension, or its whole name when it has none.
std::string_view language_name(std::string_view file_name) noexcept;

}  // namespace velloran::languages
