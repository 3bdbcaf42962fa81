#pragma once

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velloran::utf8 {

// Where a text stops being well-formed UTF-8 (RFC 3629) and why.
struct Malformation {
    std::size_t offset = 0;  // of the first byte of the faulty sequence
    std::string_view reason;
};

// Strict check: overlong forms, encoded surrogates, code points above U+10FFFF, stray
// continuation bytes and sequences cut short by the end of the text are all faults.
std::optional<Malformation> find_malformation(std::string_view text) noexcept;

// How much of `text` is whole sequences: all of it, less a last sequence that its lead byte
// says goes on beyond the end. Text read in blocks is cut there, to go on with the next block.
std::size_t whole_sequences_size(std::string_view text) noexcept;

// The characters (code points) in `text`, as an editor counts columns: every byte but the
// continuation bytes (10xxxxxx) counts as one, in malformed text too.
std::size_t character_count(std::string_view text) noexcept;

// The longest start of `text` that holds at most `count` characters, counted as above; never
// cuts a sequence in two.
std::string_view first_characters(std::string_view text, std::size_t count) noexcept;

// The code point that starts at `offset`, moving `offset` past it; a malformed sequence gives
// a negative value and moves past its bytes as ICU's U8_NEXT does. Inline: the layout of every
// printed line walks its characters with it.
inline std::int32_t next_code_point(std::string_view text, std::size_t& offset) noexcept {
    auto at = static_cast<std::int32_t>(offset);
    UChar32 code_point = 0;
    U8_NEXT(text.data(), at, static_cast<std::int32_t>(text.size()), code_point);
    offset = static_cast<std::size_t>(at);
    return code_point;
}

}  // namespace velloran::utf8
