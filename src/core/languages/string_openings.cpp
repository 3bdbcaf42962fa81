/*
 * Decides whether a string, character literal or here-document opens at a given position of a
 * text, and what will close it. The opening functions return the position after the opening, or
 * `npos` when there is none. On success they also write the closing bytes, or the here-document's
 * word, into a Terminator; on `npos` it is left as it was. Character literals are matched whole,
 * so their function returns the position after the close. Prefixes and hashes are looked for
 * backwards from the opening quote, so the position passed in is the quote's, not the prefix's.
 */
#include "languages/string_openings.hpp"

#include <algorithm>

namespace velloran::languages {
namespace {

constexpr std::size_t npos = std::string_view::npos;
// The longest run of `#`, `=` or quotes, of a C++ raw string's tag, that an opening counts.
constexpr std::size_t longest_run = 16;
constexpr std::size_t longest_word = 32;

// Every byte from 0x80 up counts as part of a name, which keeps UTF-8 names whole. Setting bit
// 0x20 folds capitals onto small letters.
bool is_name_byte(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || byte == '_' || (byte >= '0' && byte <= '9') ||
           ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z');
}

bool is_name_start(char c) noexcept { return is_name_byte(c) && !(c >= '0' && c <= '9'); }

bool starts_at(std::string_view text, std::size_t position, std::string_view bytes) noexcept {
    return position <= text.size() && text.substr(position).starts_with(bytes);
}

bool name_before(std::string_view text, std::size_t position) noexcept {
    return position > 0 && is_name_byte(text[position - 1]);
}

// The bytes of `c` from `position` on, up to `most`.
std::size_t run_length(std::string_view text, std::size_t position, char c,
                       std::size_t most) noexcept {
    std::size_t count = 0;
    while (count < most && position + count < text.size() && text[position + count] == c) {
        ++count;
    }
    return count;
}

// Counts leftwards from the byte before `position`, and stops at `longest_run` or the start of the
// text.
std::size_t run_length_before(std::string_view text, std::size_t position, char c) noexcept {
    std::size_t count = 0;
    while (count < longest_run && count < position && text[position - count - 1] == c) ++count;
    return count;
}

// Whether a listed prefix ends at `position` with no name byte before it.
bool prefix_before(std::string_view text, std::size_t position,
                   const std::array<std::string_view, 5>& prefixes) noexcept {
    if (position == 0) return false;
    const char last = text[position - 1];
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) {
        // The byte before the prefix matters: in `u8R"` the prefix `R` fails because `8` precedes
        // it, and `u8R` matches; in `xR"` none does.
        return !prefix.empty() && prefix.back() == last && prefix.size() <= position &&
               text.substr(position - prefix.size(), prefix.size()) == prefix &&
               !name_before(text, position - prefix.size());
    });
}

bool has_prefixes(const StringForm& form) noexcept { return !form.prefixes.front().empty(); }

bool is_tag_byte(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte < 0x7F && c != '(' && c != ')' && c != '\\' && c != '"';
}

// `R"tag(`: the position after `(`, the close `)tag"`.
std::size_t cpp_raw_opening_end(const StringForm& form, std::string_view text,
                                std::size_t position, Terminator& close) noexcept {
    const std::size_t tag_start = position + form.open.size();
    std::size_t tag_end = tag_start;
    while (tag_end < text.size() && tag_end - tag_start < longest_run &&
           is_tag_byte(text[tag_end])) {
        ++tag_end;
    }
    // After 16 tag bytes the next one must be `(`, so a longer tag is refused rather than cut
    // short.
    if (tag_end == text.size() || text[tag_end] != '(') return npos;
    close.clear();
    close.append(")");
    close.append(text.substr(tag_start, tag_end - tag_start));
    close.append(form.close);
    return tag_end + 1;
}

// `[==[`: the position after it, the close `]==]`.
std::size_t long_bracket_opening_end(std::string_view text, std::size_t position,
                                     Terminator& close) noexcept {
    // For `[==[` at 0, the level is 2, the second bracket is at 3 and the result is 4.
    const std::size_t level = run_length(text, position + 1, '=', longest_run);
    const std::size_t second = position + 1 + level;
    if (second == text.size() || text[second] != '[') return npos;
    close.clear();
    close.append("]");
    close.append('=', level);
    close.append("]");
    return second + 1;
}

// Takes the length from the lead byte alone; a stray continuation byte counts as one.
std::size_t utf8_length(char lead) noexcept {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0) return 4;
    if (byte >= 0xE0) return 3;
    if (byte >= 0xC0) return 2;
    return 1;
}

}  // namespace

// Bytes beyond the capacity are dropped without notice, so the capacity must cover the longest
// text appended here, a here-document word of 32 bytes.
void Terminator::append(std::string_view text) noexcept {
    const std::size_t count = std::min(text.size(), capacity - size_);
    std::copy_n(text.data(), count, bytes_.data() + size_);
    size_ += count;
}

void Terminator::append(char c, std::size_t count) noexcept {
    count = std::min(count, capacity - size_);
    std::fill_n(bytes_.data() + size_, count, c);
    size_ += count;
}

std::size_t string_opening_end(const StringForm& form, std::string_view text,
                               std::size_t position, Terminator& close) noexcept {
    if (!starts_at(text, position, form.open)) return npos;
    std::size_t hashes = 0;
    std::size_t prefix_end = position;
    if (form.delimiter == Delimiter::hashes) {
        hashes = run_length_before(text, position, '#');
        // For `br##"` two hashes are counted and `prefix_end` falls just after `br`, where the
        // prefix is then checked.
        prefix_end -= hashes;
        // Without prefixes, zero hashes means a plain string, which another form has to match.
        if (!has_prefixes(form) && (hashes == 0 || name_before(text, prefix_end))) return npos;
    }
    if (has_prefixes(form) && !prefix_before(text, prefix_end, form.prefixes)) return npos;
    switch (form.delimiter) {
    case Delimiter::fixed:
    case Delimiter::to_line_end:
    case Delimiter::character:  // character_literal_end's
        close.clear();
        close.append(form.close);
        return position + form.open.size();
    case Delimiter::hashes:
        close.clear();
        close.append(form.close);
        close.append('#', hashes);
        return position + form.open.size();
    case Delimiter::cpp_raw:
        return cpp_raw_opening_end(form, text, position, close);
    case Delimiter::long_brackets:
        return long_bracket_opening_end(text, position, close);
    case Delimiter::quote_run: {
        // The form's opening has already matched, so the run has at least its length; four quotes
        // here need four to close.
        const std::size_t quotes = run_length(text, position, form.close.front(), longest_run);
        close.clear();
        close.append(form.close.front(), quotes);
        return position + quotes;
    }
    }
    return npos;
}

std::size_t character_literal_end(const StringForm& form, std::string_view text,
                                  std::size_t position) noexcept {
    // A name before the quote is allowed only if it is a listed prefix; having no prefix is fine
    // too.
    if (name_before(text, position) && !prefix_before(text, position, form.prefixes)) return npos;
    const std::size_t inside = position + form.open.size();
    if (inside >= text.size()) return npos;
    if (text[inside] == '\\') {
        // A backslash that ends the text escapes nothing; the check also keeps `substr` within
        // range.
        if (inside + 2 > text.size()) return npos;
        // The longest escape is `\u{10FFFF}`.
        const std::string_view escape = text.substr(inside + 2, 10);
        // The search starts after the escaped byte, so in `'\''` the middle quote is skipped and
        // the last one closes, giving 4.
        const std::size_t close = escape.find(form.close);
        return close == npos ? npos : inside + 2 + close + form.close.size();
    }
    // `''` holds no character, so it is not a literal.
    if (starts_at(text, inside, form.close)) return npos;
    const std::size_t close = inside + utf8_length(text[inside]);
    // `'a'` at 0 closes at 2 and returns 3; with a two-byte character it closes at 3 and returns
    // 4.
    return starts_at(text, close, form.close) ? close + form.close.size() : npos;
}

std::size_t heredoc_opening_end(const Heredoc& heredoc, std::string_view text,
                                std::size_t position, Terminator& word) noexcept {
    if (!starts_at(text, position, heredoc.open)) return npos;
    std::size_t at = position + heredoc.open.size();
    const auto next_is = [&](std::string_view bytes) {
        return at < text.size() && bytes.find(text[at]) != npos;
    };
    // Set once a dash, tilde, quote or backslash shows that this is no shift, which lifts the
    // capital letter rule.
    bool any_name = false;
    if (next_is("-~")) {
        ++at;
        any_name = true;
    }
    if (heredoc.space_before_word) {
        for (std::size_t spaces = 0; spaces < 4 && next_is(" \t"); ++spaces) ++at;
    }
    char quote = 0;
    if (next_is("'\"")) {
        quote = text[at++];
        any_name = true;
    } else if (next_is("\\")) {
        ++at;
        any_name = true;
    }
    const std::size_t word_start = at;
    if (at == text.size() || !is_name_start(text[at])) return npos;
    if (!any_name && heredoc.capital_bare_word && !(text[at] >= 'A' && text[at] <= 'Z')) {
        return npos;
    }
    while (at < text.size() && at - word_start <= longest_word && is_name_byte(text[at])) ++at;
    // The loop may take a 33rd byte, so that a word that is too long is seen here and refused, not
    // truncated.
    if (at - word_start > longest_word) return npos;
    if (quote != 0) {
        if (at == text.size() || text[at] != quote) return npos;
        ++at;
    }
    word.clear();
    // `at` is already past the closing quote: for `<<'EOF'` it is 7 and the word starts at 3, so 7
    // - 3 - 1 leaves the three bytes of `EOF`.
    word.append(text.substr(word_start, at - word_start - (quote != 0 ? 1 : 0)));
    return at;
}

// `start` must not exceed the line's size. With the word `EOF`, a line `EOF;` ends the string and
// `EOFX` does not.
bool ends_heredoc(std::string_view line, std::size_t start, std::string_view word) noexcept {
    const std::string_view rest = line.substr(start);
    return rest.starts_with(word) &&
           (rest.size() == word.size() || !is_name_byte(rest[word.size()]));
}

std::size_t docstring_prefix_length(std::string_view text, std::size_t position) noexcept {
    std::size_t length = 0;
    while (length < 3 && length < position && is_name_byte(text[position - length - 1])) ++length;
    // Counting up to three tells a two-byte prefix from the tail of a longer name.
    if (length > 2) return npos;
    const std::string_view prefix = text.substr(position - length, length);
    // No prefix gives 0 and `r` gives 1, while `f` or `b` gives `npos`, since such a string is not
    // documentation.
    return prefix.find_first_not_of("rRuU") == npos ? length : npos;
}

}  // namespace velloran::languages
