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
};

// How one language writes its files and comments. Lists hold their entries first and
// end at the first empty one.
struct Language {
    std::string_view name;  // as the program-size report prints it
    std::array<std::string_view, 16> extensions{};  // each with its leading dot
    std::array<std::string_view, 4> file_names{};   // whole names, such as "Makefile"
    std::array<std::string_view, 3> line_comments{};
    std::array<BlockComment, 8> block_comments{};
    // Characters that open a string closed by the same character on the same line; comment
    // markers between them are text.
    std::string_view quotes{};
    bool backslash_escapes = true;  // `\"` does not end a string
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
