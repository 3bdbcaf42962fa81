#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "exhibit/code_text.hpp"

namespace velloran::exhibit {

// Small tests of the code around a name in a `CodeText`, for telling a definition from a
// call or a mention. Each looks only a bounded way from the name, so that a scan over every
// place a name occurs stays linear in the text's length.

using Words = std::initializer_list<std::string_view>;

// The most modifiers a declaration is read back through, and the farthest a line's start or
// a declaration's clause is looked for.
inline constexpr std::size_t most_modifiers = 8;
inline constexpr std::size_t nearby = 96;

bool is_one_of(std::string_view word, Words words);

// The words of `text` between spaces, tabs and any of `separators`, in order.
std::vector<std::string_view> words_of(std::string_view text, std::string_view separators);

bool byte_at_is(const CodeText& code, std::size_t position, char c);

// Whether `(` follows the name that ends at `end`, then `)` when `no_parameters`.
bool call_follows(const CodeText& code, std::size_t end, bool no_parameters = false);

// The code on the line of `position` before it, when the line began `nearby`.
std::optional<std::string_view> line_before(const CodeText& code, std::size_t position);

// Whether the line before `position` begins with no white space and holds `allowed` words
// ending with `last`: what stands before the name of a top-level definition.
bool top_level_line_before(const CodeText& code, std::size_t position, std::string_view last,
                           Words allowed);

// Whether, after the parameters that open at `open`, a body follows, a trailing return type
// or K&R's parameter declarations: no `;` of a mere declaration, no call's `,` or `)`.
bool body_follows(const CodeText& code, std::size_t open);

// Calls `each` with the modifiers before a declaration, the first of which ends right before
// `position`, back to what ends the code before it (`;`, a brace, an annotation's or an
// attribute's close); annotations without arguments are passed over. False when anything
// but names stands there, or `each` returns false.
template <typename Each>
bool each_modifier(const CodeText& code, std::size_t position, Each&& each) {
    for (std::size_t count = 0; count < most_modifiers; ++count) {
        const std::string_view token = code.token_before(position);
        if (token.empty()) return true;
        if (token.size() == 1 && std::string_view(";{})]").find(token) != std::string_view::npos) {
            return true;
        }
        if (!token.starts_with('@') && (!is_name_byte(token.front()) || !each(token))) {
            return false;
        }
        position = code.position_of(token);
    }
    return false;
}

}  // namespace velloran::exhibit
