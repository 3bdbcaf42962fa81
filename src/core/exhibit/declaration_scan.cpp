#include "exhibit/declaration_scan.hpp"

#include <algorithm>

namespace velloran::exhibit {
namespace {

// How far a definition's parameters are looked through for the `)` that closes them.
constexpr std::size_t longest_parameters = 512;

}  // namespace

bool is_one_of(std::string_view word, Words words) {
    return std::ranges::find(words, word) != words.end();
}

std::vector<std::string_view> words_of(std::string_view text, std::string_view separators) {
    const auto is_separator = [&](char c) {
        return c == ' ' || c == '\t' || separators.find(c) != std::string_view::npos;
    };
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && is_separator(text[at])) ++at;
        const std::size_t begin = at;
        while (at < text.size() && !is_separator(text[at])) ++at;
        if (at > begin) words.push_back(text.substr(begin, at - begin));
    }
    return words;
}

bool byte_at_is(const CodeText& code, std::size_t position, char c) {
    return position < code.code().size() && code.code()[position] == c;
}

bool call_follows(const CodeText& code, std::size_t end, bool no_parameters) {
    const std::size_t open = code.next_code(end);
    if (!byte_at_is(code, open, '(')) return false;
    return !no_parameters || byte_at_is(code, code.next_code(open + 1), ')');
}

std::optional<std::string_view> line_before(const CodeText& code, std::size_t position) {
    bool found = false;
    const std::string_view line = code.line_before(position, nearby, found);
    if (!found) return std::nullopt;
    return line;
}

bool top_level_line_before(const CodeText& code, std::size_t position, std::string_view last,
                           Words allowed) {
    const auto line = line_before(code, position);
    if (!line || line->empty() || line->front() == ' ' || line->front() == '\t') return false;
    const std::vector<std::string_view> words = words_of(*line, "");
    if (words.empty() || words.back() != last) return false;
    return std::all_of(words.begin(), words.end() - 1,
                       [&](std::string_view word) { return is_one_of(word, allowed); });
}

bool body_follows(const CodeText& code, std::size_t open) {
    const std::string_view parameters = code.code().substr(open, longest_parameters);
    std::size_t depth = 0;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i] == '(') ++depth;
        if (parameters[i] != ')' || --depth != 0) continue;
        const std::size_t next = code.next_code(open + i + 1);
        if (next == code.code().size()) return false;
        const char c = code.code()[next];
        return c == '{' || c == '-' || is_name_byte(c);
    }
    return false;
}

}  // namespace velloran::exhibit
