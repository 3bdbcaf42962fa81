#include "exhibit/code_text.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "languages/string_openings.hpp"

namespace velloran::exhibit {
namespace {

using languages::BlockComment;
using languages::Delimiter;
using languages::Escape;
using languages::Language;
using languages::StringForm;
using languages::Terminator;

constexpr std::size_t npos = std::string_view::npos;

bool is_line_end(char c) noexcept { return c == '\n' || c == '\r'; }

bool is_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || is_line_end(c);
}

std::size_t line_end_from(std::string_view text, std::size_t position) noexcept {
    const std::size_t end = text.find_first_of("\r\n", position);
    return end == npos ? text.size() : end;
}

// Forms with prefixes or hashes before those without, then the longest opening first, as
// the comment-line classifier tries them: C#'s `@"` before `"""` before `"`.
bool tried_before(const StringForm& a, const StringForm& b) noexcept {
    const auto conditional = [](const StringForm& form) {
        return !form.prefixes.front().empty() || form.delimiter == Delimiter::hashes;
    };
    if (conditional(a) != conditional(b)) return conditional(a);
    return a.open.size() > b.open.size();
}

// Turns one language's comments and the insides of its strings in `code` to spaces.
class Blanker {
public:
    Blanker(std::string_view text, std::string& code, const Language& language)
        : text_(text), code_(code), language_(language) {
        for (const StringForm& form : language.strings.first(
                 std::min(language.strings.size(), forms_.size()))) {
            forms_[form_count_++] = &form;
        }
        std::ranges::stable_sort(std::span(forms_).first(form_count_),
                                 [](const StringForm* a, const StringForm* b) {
                                     return tried_before(*a, *b);
                                 });
        for (const BlockComment& block : language.block_comments) mark(block.open);
        for (const std::string_view marker : language.line_comments) mark(marker);
        for (const StringForm* form : std::span(forms_).first(form_count_)) mark(form->open);
    }

    void run() {
        std::size_t at = 0;
        while (at < text_.size()) {
            if (!may_open_[static_cast<unsigned char>(text_[at])]) {
                ++at;
                continue;
            }
            const std::size_t end = skip_comment_or_string(at);
            at = end == npos ? at + 1 : end;
        }
    }

private:
    void mark(std::string_view opening) {
        if (!opening.empty()) may_open_[static_cast<unsigned char>(opening.front())] = true;
    }

    void blank(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < std::min(to, code_.size()); ++i) {
            if (!is_line_end(code_[i])) code_[i] = ' ';
        }
    }

    // The position after the comment or string that opens at `at`, blanked; npos for none.
    std::size_t skip_comment_or_string(std::size_t at) {
        const std::string_view rest = text_.substr(at);
        for (const BlockComment& block : language_.block_comments) {
            if (block.open.empty()) break;
            if (!rest.starts_with(block.open)) continue;
            const std::size_t end = block_end(block, at + block.open.size());
            blank(at, end);
            return end;
        }
        for (const std::string_view marker : language_.line_comments) {
            if (marker.empty()) break;
            if (!rest.starts_with(marker)) continue;
            const std::size_t end = line_end_from(text_, at);
            blank(at, end);
            return end;
        }
        for (const StringForm* form : std::span(forms_).first(form_count_)) {
            if (form->open.front() != text_[at]) continue;
            const std::size_t end = string_end(*form, at);
            if (end != npos) return end;
        }
        return npos;
    }

    std::size_t block_end(const BlockComment& block, std::size_t at) const noexcept {
        std::size_t depth = 1;
        while (at < text_.size()) {
            const std::string_view rest = text_.substr(at);
            if (rest.starts_with(block.close)) {
                at += block.close.size();
                if (--depth == 0) return at;
            } else if (block.nests && rest.starts_with(block.open)) {
                at += block.open.size();
                ++depth;
            } else {
                ++at;
            }
        }
        return text_.size();
    }

    // After a string of `form` opening at `at`, its inside blanked; npos when none opens.
    std::size_t string_end(const StringForm& form, std::size_t at) {
        if (form.delimiter == Delimiter::character) {
            const std::size_t end = languages::character_literal_end(form, text_, at);
            if (end != npos) blank(at + form.open.size(), end - form.close.size());
            return end;
        }
        Terminator close;
        const std::size_t inside = languages::string_opening_end(form, text_, at, close);
        if (inside == npos) return npos;
        if (form.delimiter == Delimiter::to_line_end) {
            const std::size_t end = line_end_from(text_, inside);
            blank(inside, end);
            return end;
        }
        const auto [close_at, end] = find_close(form, close.view(), inside);
        blank(inside, close_at);
        return end;
    }

    struct Close {
        std::size_t at;
        std::size_t end;
    };

    // Where the string's close stands and the position after it; a string that stays open
    // ends with its line, or with the text when it may go on over lines.
    Close find_close(const StringForm& form, std::string_view close,
                     std::size_t at) const noexcept {
        const bool backslash = form.escape == Escape::backslash;
        const bool doubled = form.escape == Escape::doubled_close && close.size() == 1;
        while (at < text_.size()) {
            const char c = text_[at];
            if (c == '\\' && backslash) {
                at += 2;
            } else if (is_line_end(c) && !form.multi_line) {
                return {at, at};
            } else if (close.empty() || !text_.substr(at).starts_with(close)) {
                ++at;
            } else if (doubled && at + 1 < text_.size() && text_[at + 1] == c) {
                at += 2;
            } else {
                return {at, at + close.size()};
            }
        }
        return {text_.size(), text_.size()};
    }

    std::string_view text_;
    std::string& code_;
    const Language& language_;
    std::array<const StringForm*, 8> forms_{};
    std::size_t form_count_ = 0;
    std::array<bool, 256> may_open_{};
};

}  // namespace

bool is_name_byte(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || byte == '_' || (byte >= '0' && byte <= '9') ||
           ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z');
}

CodeText::CodeText(std::string_view text, const languages::Language& language)
    : text_(text), code_(text) {
    Blanker(text_, code_, language).run();
}

bool CodeText::is_word_at(std::size_t position, std::size_t size) const noexcept {
    const bool starts = position == 0 || !is_name_byte(code_[position - 1]) ||
                        !is_name_byte(code_[position]);
    const std::size_t end = position + size;
    const bool ends = end >= code_.size() || !is_name_byte(code_[end]) ||
                      !is_name_byte(code_[end - 1]);
    return starts && ends;
}

bool CodeText::has_word(std::string_view word) const {
    return any_word(word, [](std::size_t) { return true; });
}

bool CodeText::has_call(std::string_view word) const {
    return any_word(word, [&](std::size_t at) {
        const std::size_t next = next_code(at + word.size());
        return next < code_.size() && code_[next] == '(';
    });
}

std::size_t CodeText::next_code(std::size_t position) const noexcept {
    while (position < code_.size() && is_space(code_[position])) ++position;
    return position;
}

std::string_view CodeText::line_before(std::size_t position, std::size_t most,
                                       bool& found) const noexcept {
    const std::size_t from = position > most ? position - most : 0;
    const std::string_view window = std::string_view(code_).substr(from, position - from);
    const std::size_t line_end = window.find_last_of("\r\n");
    found = line_end != npos || from == 0;
    if (!found) return {};
    return line_end == npos ? window : window.substr(line_end + 1);
}

std::size_t CodeText::code_end_before(std::size_t position) const noexcept {
    std::size_t end = std::min(position, code_.size());
    while (end > 0 && is_space(code_[end - 1])) --end;
    return end;
}

std::string_view CodeText::token_before(std::size_t position) const noexcept {
    const std::size_t end = code_end_before(position);
    if (end == 0) return {};
    std::size_t begin = end;
    while (begin > 0 && is_name_byte(code_[begin - 1])) --begin;
    if (begin == end) return std::string_view(code_).substr(end - 1, 1);
    if (begin > 0 && code_[begin - 1] == '@') --begin;
    return std::string_view(code_).substr(begin, end - begin);
}

}  // namespace velloran::exhibit
