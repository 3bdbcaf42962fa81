/*
 * Constants that spell out how comments, string literals and here-documents open and close. Single
 * forms come first and are then gathered into arrays, which a table entry takes as its `strings`
 * span. The span only points at its array, so the arrays are inline constants whose storage lasts
 * as long as the program. Within an array, a form that needs a prefix or has a longer opening
 * stands before the plain form that shares its quote, as both would match there. Fields left out
 * mean one line, backslash escapes and a close taken as written.
 */
#pragma once

// Comment markers and string forms that several entries of the language table share; only
// the table's files include this.

#include "languages/language_table.hpp"

namespace velloran::languages::syntax {

inline constexpr BlockComment c_block{"/*", "*/"};
inline constexpr BlockComment nested_c_block{"/*", "*/", true};
inline constexpr BlockComment html_block{"<!--", "-->"};
inline constexpr BlockComment razor_block{"@*", "*@"};
inline constexpr BlockComment server_page_block{"<%--", "--%>"};
inline constexpr BlockComment ml_block{"(*", "*)", true};
inline constexpr BlockComment haskell_block{"{-", "-}", true};
inline constexpr BlockComment lisp_block{"#|", "|#", true};
inline constexpr BlockComment template_block{"{#", "#}"};  // Jinja's and Twig's
// A block comment has fixed markers, so each bracket level needs a constant of its own: `]]` does
// not close `#[=[`.
inline constexpr BlockComment cmake_bracket{"#[[", "]]"};
inline constexpr BlockComment cmake_bracket_level_1{"#[=[", "]=]"};
inline constexpr BlockComment lua_block{"--[[", "]]"};
inline constexpr BlockComment lua_block_level_1{"--[=[", "]=]"};
inline constexpr BlockComment lua_block_level_2{"--[==[", "]==]"};

inline constexpr StringForm double_quoted{"\"", "\""};
inline constexpr StringForm single_quoted{"'", "'"};
inline constexpr StringForm double_quoted_lines{"\"", "\"", true};
inline constexpr StringForm single_quoted_lines{"'", "'", true};
inline constexpr StringForm triple_double_quoted{"\"\"\"", "\"\"\"", true};
inline constexpr StringForm triple_single_quoted{"'''", "'''", true};
// With no escape, a backslash before the closing quotes is plain text and the string still ends
// there.
inline constexpr StringForm raw_triple_double_quoted{"\"\"\"", "\"\"\"", true, Escape::none};
inline constexpr StringForm raw_backquoted_lines{"`", "`", true, Escape::none};
// Opens only around one character or one escape, so a lone apostrophe stays code instead of hiding
// the rest of the line.
inline constexpr StringForm character_literal{"'", "'", false, Escape::backslash,
                                              Delimiter::character};

// Strings and characters on one line, the quote escaped by a backslash.
inline constexpr StringForm c_quotes[] = {double_quoted, single_quoted};
// For a language given this list, an apostrophe is ordinary code.
inline constexpr StringForm double_quotes[] = {double_quoted};
// A quote inside written twice, as in Pascal, Ada and VHDL: `'it''s'` reads as two strings,
// which hides the same markers.
inline constexpr StringForm pascal_quotes[] = {{"'", "'", false, Escape::none}};
// `"a""b"` reads as the two strings `"a"` and `"b"`, with no code between them.
inline constexpr StringForm doubled_double_quotes[] = {{"\"", "\"", false, Escape::none}};

// The raw form has to come first: `R"x(a"b)x"` runs to `)x"`, while the plain form would end at
// the quote after `a`. When no `(` follows the tag, the raw form fails and the plain one takes the
// quote.
inline constexpr StringForm cpp_strings[] = {
    {"\"", "\"", true, Escape::none, Delimiter::cpp_raw, {"R", "u8R", "uR", "UR", "LR"}},
    double_quoted, single_quoted};
// In the verbatim form a backslash is text, so `@"C:\"` is complete, while `""` stays inside. The
// `"""` form lists a single quote as its close because that byte is repeated to the length of the
// opening run.
inline constexpr StringForm csharp_strings[] = {
    {"\"", "\"", true, Escape::doubled_close, Delimiter::fixed, {"@", "$@", "@$"}},
    {"\"\"\"", "\"", true, Escape::none, Delimiter::quote_run}, double_quoted, single_quoted};
inline constexpr StringForm java_strings[] = {triple_double_quoted, double_quoted,
                                              single_quoted};
// Kotlin's and Scala's `"""` strings are raw.
inline constexpr StringForm kotlin_strings[] = {raw_triple_double_quoted, double_quoted,
                                                single_quoted};
inline constexpr StringForm groovy_strings[] = {triple_double_quoted, triple_single_quoted,
                                                double_quoted, single_quoted};
// The first two forms match only with a `#` before the quotes, and `#"a"b"#` then ends at `"#`.
// Without a `#` they fail, and the last two forms take over.
inline constexpr StringForm swift_strings[] = {
    {"\"\"\"", "\"\"\"", true, Escape::none, Delimiter::hashes},
    {"\"", "\"", false, Escape::none, Delimiter::hashes}, triple_double_quoted, double_quoted};
// The backquoted form keeps backslash escapes, so an escaped backquote does not end it; Go's,
// below, has none.
inline constexpr StringForm script_strings[] = {{"`", "`", true}, double_quoted, single_quoted};
inline constexpr StringForm go_strings[] = {raw_backquoted_lines, double_quoted, single_quoted};
// The raw form also matches with no `#` at all, as in `r"\"`, because its prefix already marks it.
// The last form leaves a lifetime such as `'a` as code.
inline constexpr StringForm rust_strings[] = {
    {"\"", "\"", true, Escape::none, Delimiter::hashes, {"r", "br", "cr"}},
    double_quoted_lines,
    {"'", "'", false, Escape::backslash, Delimiter::character, {"b"}}};
// Raw forms need an `r` right before the quote, so each has a twin without it further down. These
// eight forms fill the limit that Language sets for its strings.
inline constexpr StringForm dart_strings[] = {
    {"\"\"\"", "\"\"\"", true, Escape::none, Delimiter::fixed, {"r"}},
    {"'''", "'''", true, Escape::none, Delimiter::fixed, {"r"}},
    {"\"", "\"", false, Escape::none, Delimiter::fixed, {"r"}},
    {"'", "'", false, Escape::none, Delimiter::fixed, {"r"}},
    triple_double_quoted, triple_single_quoted, double_quoted, single_quoted};
inline constexpr StringForm d_strings[] = {
    {"\"", "\"", true, Escape::none, Delimiter::fixed, {"r"}}, raw_backquoted_lines,
    double_quoted_lines, single_quoted};
// The character form keeps a type variable such as `'a` from opening a string.
inline constexpr StringForm fsharp_strings[] = {
    {"\"", "\"", true, Escape::doubled_close, Delimiter::fixed, {"@", "$@", "@$"}},
    raw_triple_double_quoted, double_quoted_lines, character_literal};
// The triple forms come first, or `"""` would read as an empty string and then a new opening
// quote. Raw strings need no entry, since a backslash keeps the quote after it from ending them
// too.
inline constexpr StringForm python_strings[] = {triple_double_quoted, triple_single_quoted,
                                                double_quoted, single_quoted};
// `[` only starts the match; the equals signs that follow decide the close, so `[==[ a ]] b ]==]`
// is one string.
inline constexpr StringForm lua_strings[] = {
    {"[", "]", true, Escape::none, Delimiter::long_brackets}, double_quoted, single_quoted};
inline constexpr StringForm cmake_strings[] = {
    {"[", "]", true, Escape::none, Delimiter::long_brackets}, double_quoted_lines};
// Standard SQL's strings may hold line breaks; a quote inside is written twice.
inline constexpr StringForm sql_strings[] = {{"'", "'", true, Escape::none},
                                             {"\"", "\"", false, Escape::none}};
// Nothing is escaped between single quotes, so `'\'` is a whole string.
inline constexpr StringForm shell_strings[] = {{"'", "'", true, Escape::none},
                                               double_quoted_lines};
inline constexpr StringForm ruby_strings[] = {double_quoted_lines, single_quoted_lines};
// A backslash is plain text here, so `"C:\"` ends at its second quote.
inline constexpr StringForm powershell_strings[] = {{"@\"", "\"@", true, Escape::none},
                                                    {"@'", "'@", true, Escape::none},
                                                    {"\"", "\"", false, Escape::none},
                                                    {"'", "'", false, Escape::none}};
// The apostrophe forms are literal strings, in which a backslash escapes nothing.
inline constexpr StringForm toml_strings[] = {triple_double_quoted,
                                              {"'''", "'''", true, Escape::none},
                                              double_quoted,
                                              {"'", "'", false, Escape::none}};
inline constexpr StringForm haskell_strings[] = {double_quoted, character_literal};
inline constexpr StringForm elm_strings[] = {triple_double_quoted, double_quoted,
                                             character_literal};
// In `'a list` no quote follows the `a`, so the apostrophe is code.
inline constexpr StringForm ocaml_strings[] = {double_quoted_lines, character_literal};
// `r"a""b"` is one string, as the doubled quote does not close the prefixed form.
inline constexpr StringForm nim_strings[] = {
    raw_triple_double_quoted,
    {"\"", "\"", false, Escape::doubled_close, Delimiter::fixed, {"r", "R"}}, double_quoted,
    character_literal};
// The opening is two backslashes, each escaped here; the close is empty because the string stops
// with its line.
inline constexpr StringForm zig_strings[] = {
    {"\\\\", "", false, Escape::none, Delimiter::to_line_end}, double_quoted, single_quoted};
inline constexpr StringForm odin_strings[] = {raw_backquoted_lines, double_quoted,
                                              single_quoted};
// In `A'` the name before the quote makes it an operator, not a character.
inline constexpr StringForm julia_strings[] = {triple_double_quoted, double_quoted_lines,
                                               character_literal};
inline constexpr StringForm elixir_strings[] = {triple_double_quoted, triple_single_quoted,
                                                double_quoted_lines};
inline constexpr StringForm r_strings[] = {double_quoted_lines, single_quoted_lines};
inline constexpr StringForm graphql_strings[] = {triple_double_quoted, double_quoted};
inline constexpr StringForm meson_strings[] = {{"'''", "'''", true, Escape::none},
                                               single_quoted};
inline constexpr StringForm gleam_strings[] = {double_quoted_lines};
inline constexpr StringForm v_strings[] = {double_quoted, single_quoted, {"`", "`"}};

// White space may stand before the word, as in `cat << EOF`; the other openings here want the word
// at once.
inline constexpr Heredoc shell_heredoc{"<<", true};
// `<<EOS` opens a string, but `a <<b` stays a shift.
inline constexpr Heredoc ruby_heredoc{"<<", false, true};
inline constexpr Heredoc php_heredoc{"<<<"};
inline constexpr Heredoc terraform_heredoc{"<<"};

}  // namespace velloran::languages::syntax
