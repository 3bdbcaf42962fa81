/*
 * Matches a name against a shell pattern byte by byte, without consulting the locale.
 * name_matches_glob walks both texts and hands each '[' to match_bracket, which tests one byte of
 * the name and tells where the expression ends. take_byte resolves quoting in the same way inside
 * and outside brackets. On a mismatch the walk goes back to the last '*', and fails if there was
 * none.
 */
#include "selection/name_glob.hpp"

#include <optional>
#include <utility>

namespace velloran::selection {
namespace {

constexpr std::size_t none = std::string_view::npos;

unsigned char folded(unsigned char c, bool ignore_case) {
    return ignore_case && c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool is_upper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_alpha(unsigned char c) { return is_upper(c) || is_lower(c); }
bool is_graph(unsigned char c) { return c > ' ' && c < 0x7F; }

// Whether `c` is of the "C" locale's class `name`; nothing when there is no such class.
std::optional<bool> in_class(std::string_view name, unsigned char c) {
    if (name == "alpha") return is_alpha(c);
    if (name == "digit") return is_digit(c);
    if (name == "alnum") return is_alpha(c) || is_digit(c);
    if (name == "upper") return is_upper(c);
    if (name == "lower") return is_lower(c);
    if (name == "space") return c == ' ' || (c >= '\t' && c <= '\r');
    if (name == "blank") return c == ' ' || c == '\t';
    if (name == "punct") return is_graph(c) && !is_alpha(c) && !is_digit(c);
    if (name == "xdigit") return is_digit(c) || (folded(c, true) >= 'a' && folded(c, true) <= 'f');
    if (name == "cntrl") return c < ' ' || c == 0x7F;
    if (name == "print") return c >= ' ' && c < 0x7F;
    if (name == "graph") return is_graph(c);
    return std::nullopt;
}

struct Bracket {
    bool matched = false;
    std::size_t end = 0;  // just past its ']'
};

// The byte at `at`, '\' quoting the next; moves `at` past it.
unsigned char take_byte(std::string_view pattern, std::size_t& at) {
    // A '\' that is the last byte of the pattern has nothing to quote and is returned as itself.
    if (pattern[at] == '\\' && at + 1 < pattern.size()) ++at;
    return static_cast<unsigned char>(pattern[at++]);
}

// The bracket expression opening at `open` against `c`; nothing when it is never closed.
std::optional<Bracket> match_bracket(std::string_view pattern, std::size_t open,
                                     unsigned char c, bool ignore_case) {
    std::size_t at = open + 1;
    const bool negated = at < pattern.size() && (pattern[at] == '!' || pattern[at] == '^');
    if (negated) ++at;
    bool matched = false;
    // `first` makes a ']' in first place an ordinary member: "[]a]" matches ']' or 'a'.
    for (bool first = true;; first = false) {
        if (at >= pattern.size()) return std::nullopt;
        // The result flips under negation: "[!a]" against 'b' has matched false and negated true,
        // which gives true.
        if (pattern[at] == ']' && !first) return Bracket{matched != negated, at + 1};
        if (pattern.substr(at).starts_with("[:")) {
            const std::size_t close = pattern.find(":]", at + 2);
            if (close != none) {
                // The class is tested on the byte as it stands, unfolded, so "[[:upper:]]" does
                // not match 'a' even when case is ignored. An unknown class name gives nothing,
                // and the '[' is then read below as an ordinary byte.
                if (const auto in = in_class(pattern.substr(at + 2, close - at - 2), c)) {
                    matched = matched || *in;
                    at = close + 2;
                    continue;
                }
            }
        }
        const unsigned char low = take_byte(pattern, at);
        // A '-' just before the closing ']' makes no range: "[a-]" matches 'a' or '-'.
        if (at + 1 < pattern.size() && pattern[at] == '-' && pattern[at + 1] != ']') {
            ++at;
            const unsigned char high = take_byte(pattern, at);
            const unsigned char byte = folded(c, ignore_case);
            // Both ends and the byte are folded alike: with case ignored, 'C' becomes 'c' and lies
            // within "[A-F]", read as 'a' to 'f'.
            matched = matched || (folded(low, ignore_case) <= byte && byte <= folded(high, ignore_case));
        } else {
            matched = matched || folded(low, ignore_case) == folded(c, ignore_case);
        }
    }
}

}  // namespace

// One pass with the last '*' to go back to: a '*' takes one byte more each time what follows
// it fails, so no pattern costs more than the name's length times its own.
bool name_matches_glob(std::string_view pattern, std::string_view name, bool ignore_case) {
    // An odd run of backslashes at the end leaves the last one with nothing to quote; in an even
    // run each pair is a quoted backslash and matching goes on.
    if (pattern.ends_with('\\')) {
        std::size_t backslashes = 0;
        for (std::size_t i = pattern.size(); i > 0 && pattern[i - 1] == '\\'; --i) ++backslashes;
        if (backslashes % 2 == 1) return false;
    }
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = none;  // just past the last '*' met
    std::size_t star_name = 0;
    while (n < name.size()) {
        if (p < pattern.size()) {
            const char token = pattern[p];
            if (token == '*') {
                while (p < pattern.size() && pattern[p] == '*') ++p;
                // A '*' at the end takes whatever is left of the name, so there is nothing more to
                // compare.
                if (p == pattern.size()) return true;
                star = p;
                star_name = n;
                continue;
            }
            const auto c = static_cast<unsigned char>(name[n]);
            if (token == '?') {
                ++p;
                ++n;
                continue;
            }
            if (token == '[') {
                // Two failures are told apart here: a closed expression that does not match falls
                // through to the last '*', while one that is never closed makes '[' an ordinary
                // byte, so "[ab" matches the name "[ab".
                if (const auto bracket = match_bracket(pattern, p, c, ignore_case)) {
                    if (bracket->matched) {
                        p = bracket->end;
                        ++n;
                        continue;
                    }
                } else if (c == '[') {
                    ++p;
                    ++n;
                    continue;
                }
            } else {
                std::size_t after = p;
                const unsigned char wanted = take_byte(pattern, after);
                if (folded(wanted, ignore_case) == folded(c, ignore_case)) {
                    p = after;
                    ++n;
                    continue;
                }
            }
        }
        // Reached on a mismatch, and also when the pattern is used up before the name.
        if (star == none) return false;
        // For "*ab" against "aab", 'a' matches at 0 but 'b' fails at 1; the star then takes one
        // byte, and "ab" matches from 1. Earlier stars need no retry, since the last one can take
        // any bytes they would have taken.
        p = star;
        n = ++star_name;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // With the name used up, nothing but stars may remain: "a*" matches "a", "a?" does not.
    return p == pattern.size();
}

}  // namespace velloran::selection
