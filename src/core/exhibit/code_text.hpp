#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "languages/language_table.hpp"

namespace velloran::exhibit {

// A source text as its code reads: every byte of its comments and of the insides of its
// string literals turned to a space, as the language's markers and string forms in the
// language table say. Line ends stay and every byte keeps its position, so a position in
// `code()` is the same one in `text()`; a string's quotes stay too, so that code can still
// tell that a literal stands there and read it from `text()`, which views the text given:
// that must outlive it.
//
// Here-documents and the table's comment rules (COBOL's columns, Ruby's `=begin`) are not
// read: no language whose files the entry tests look at has them.
class CodeText {
public:
    CodeText(std::string_view text, const languages::Language& language);

    std::string_view text() const noexcept { return text_; }
    std::string_view code() const noexcept { return code_; }

    // Calls `each(position)` for every place where `word` stands in the code with no letter,
    // digit or `_` on either side, in order, until `each` returns true; whether one did.
    template <typename Each>
    bool any_word(std::string_view word, Each&& each) const {
        for (std::size_t at = code_.find(word); at != std::string_view::npos;
             at = code_.find(word, at + 1)) {
            if (is_word_at(at, word.size()) && each(at)) return true;
        }
        return false;
    }

    bool has_word(std::string_view word) const;

    // Whether `word` is called somewhere: the word, then `(` after white space or none.
    bool has_call(std::string_view word) const;

    // The first position at or after `position` that is no white space (line ends included);
    // the code's size when there is none.
    std::size_t next_code(std::size_t position) const noexcept;

    // The position right after the last byte before `position` that is no white space; 0 when
    // there is none.
    std::size_t code_end_before(std::size_t position) const noexcept;

    // The code on the line of `position` before it, or empty with `found` false when the
    // line began more than `most` bytes before it.
    std::string_view line_before(std::size_t position, std::size_t most,
                                 bool& found) const noexcept;

    // The token that ends right before `position`, white space before it skipped: a name
    // (with an `@` before it: `@interface`), or one other byte; empty at the code's start.
    std::string_view token_before(std::size_t position) const noexcept;

    // Where `part`, a view into `code()`, begins.
    std::size_t position_of(std::string_view part) const noexcept {
        return static_cast<std::size_t>(part.data() - code_.data());
    }

private:
    bool is_word_at(std::size_t position, std::size_t size) const noexcept;

    std::string_view text_;
    std::string code_;
};

// Whether `c` may stand inside a name: letters, digits, `_` and every byte of a UTF-8
// sequence.
bool is_name_byte(char c) noexcept;

}  // namespace velloran::exhibit
