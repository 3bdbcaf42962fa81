#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "languages/language_table.hpp"

namespace velloran::languages {

// The bytes that end an open string or a here-document: a close as the string's opening
// made it (`)tag"`, `"##`, `]==]`) or a here-document's word.
class Terminator {
public:
    static constexpr std::size_t capacity = 40;

    void clear() noexcept { size_ = 0; }
    void append(std::string_view text) noexcept;
    void append(char c, std::size_t count) noexcept;
    std::string_view view() const noexcept { return {bytes_.data(), size_}; }
    bool empty() const noexcept { return size_ == 0; }
    bool operator==(const Terminator& other) const noexcept { return view() == other.view(); }

private:
    std::array<char, capacity> bytes_{};
    std::size_t size_ = 0;
};

// How far an opening is read past its first byte, and how far back from it: the longest
// here-document opening with its word and the byte after it; hashes and a prefix with the
// byte before it.
inline constexpr std::size_t opening_reach = 48;
inline constexpr std::size_t opening_lookback = 20;

// The recognition of openings in a line's text, from `position` where `form.open` or the
// here-document's opening may begin. Bytes before the text's start count as white space.
// Each returns the position just after the opening, or npos when there is none there.

// A string of `form` (not a character literal): its close goes to `close`.
std::size_t string_opening_end(const StringForm& form, std::string_view text,
                               std::size_t position, Terminator& close) noexcept;

// A character literal of `form`, whole: the position after its close.
std::size_t character_literal_end(const StringForm& form, std::string_view text,
                                  std::size_t position) noexcept;

// A here-document's opening: its word goes to `word`.
std::size_t heredoc_opening_end(const Heredoc& heredoc, std::string_view text,
                                std::size_t position, Terminator& word) noexcept;

// Whether the line, from `start` (its first text), is the here-document's closing word.
bool ends_heredoc(std::string_view line, std::size_t start, std::string_view word) noexcept;

// The letters right before `position` when they are a Python string's prefix that still
// makes a docstring (`r`, `u`, `R`, `U`, up to two): their count, or npos.
std::size_t docstring_prefix_length(std::string_view text, std::size_t position) noexcept;

}  // namespace velloran::languages
