#include "selection/ignore_glob.hpp"

#include <algorithm>

#include "selection/name_glob.hpp"

namespace velloran::selection {
namespace {

constexpr std::string_view special_characters = "*?[\\";

// Where the bracket expression opening at `open` ends (just past its ']'), read as git reads
// it: a ']' right after "[" or "[!" stands for itself, '\' quotes the next character, a
// range's end may be quoted, and "[:name:]" is a class whose ']' closes nothing. None when
// it is never closed.
std::optional<std::size_t> bracket_end(std::string_view pattern, std::size_t open) {
    std::size_t at = open + 1;
    if (at < pattern.size() && (pattern[at] == '!' || pattern[at] == '^')) ++at;
    // Whether the character before can start a range: not after a range or a class.
    bool after_character = false;
    for (bool first = true;; first = false) {
        if (at >= pattern.size()) return std::nullopt;
        const char c = pattern[at];
        if (c == ']' && !first) return at + 1;
        if (c == '\\') {
            at += 2;
            after_character = true;
        } else if (c == '-' && after_character && at + 1 < pattern.size() &&
                   pattern[at + 1] != ']') {
            at += pattern[at + 1] == '\\' ? 3 : 2;
            after_character = false;
        } else if (c == '[' && at + 1 < pattern.size() && pattern[at + 1] == ':') {
            const std::size_t close = pattern.find(']', at + 2);
            if (close == std::string_view::npos) return std::nullopt;
            const bool is_class = close >= at + 3 && pattern[close - 1] == ':';
            at = is_class ? close + 1 : at + 1;
            after_character = !is_class;
        } else {
            ++at;
            after_character = true;
        }
    }
}

// The names of `pattern`, split at each '/' outside a bracket expression when `at_slashes`
// (a quoted "\/" separates too: it can only match a '/'), with "[^" written "[!", which
// fnmatch's rules read as negation whatever the environment says. None when a bracket expression
// is never closed: git then matches nothing.
std::optional<std::vector<std::string>> split_names(std::string_view pattern, bool at_slashes) {
    std::vector<std::string> names(1);
    for (std::size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        if (c == '[') {
            const auto end = bracket_end(pattern, at);
            if (!end) return std::nullopt;
            std::string bracket(pattern.substr(at, *end - at));
            if (bracket.size() > 1 && bracket[1] == '^') bracket[1] = '!';
            names.back() += bracket;
            at = *end;
        } else if (at_slashes && (c == '/' || pattern.substr(at).starts_with("\\/"))) {
            names.emplace_back();
            at += c == '/' ? 1 : 2;
        } else if (c == '\\' && at + 1 < pattern.size()) {
            names.back() += pattern.substr(at, 2);
            at += 2;
        } else {
            names.back() += c;
            ++at;
        }
    }
    return names;
}

bool is_literal(std::string_view text) {
    return text.find_first_of(special_characters) == std::string_view::npos;
}

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_text(std::string_view a, std::string_view b, bool ignore_case) {
    if (!ignore_case) return a == b;
    return std::ranges::equal(a, b, [](char x, char y) { return folded(x) == folded(y); });
}

}  // namespace

IgnoreGlob::IgnoreGlob(std::string_view pattern, Scope scope) : scope_(scope) {
    auto names = split_names(pattern, scope == Scope::path);
    if (!names) return;
    for (std::string& name : *names) {
        using Kind = Part::Kind;
        const bool all_stars = name.find_first_not_of('*') == std::string::npos;
        if (scope == Scope::path && name.size() >= 2 && all_stars) {
            parts_.push_back({Kind::any_folders, {}});
        } else if (is_literal(name)) {
            parts_.push_back({Kind::literal, std::move(name)});
        } else if (name.starts_with('*') && is_literal(std::string_view(name).substr(1))) {
            parts_.push_back({Kind::suffix, name.substr(1)});
        } else {
            parts_.push_back({Kind::wildcard, std::move(name)});
        }
    }
}

bool IgnoreGlob::matches(std::string_view text, bool ignore_case) const {
    if (parts_.empty()) return false;
    if (scope_ == Scope::name) return parts_.front().matches_name(text, ignore_case);
    return matches_from(0, text, ignore_case);
}

// Whether the parts from `part` on match `rest`, the path's names not matched yet.
bool IgnoreGlob::matches_from(std::size_t part, std::string_view rest, bool ignore_case) const {
    if (part == parts_.size()) return rest.empty();
    if (parts_[part].kind == Part::Kind::any_folders) {
        // A trailing "**" matches what is inside a folder, never the folder itself.
        if (part + 1 == parts_.size()) return !rest.empty();
        for (;;) {
            if (matches_from(part + 1, rest, ignore_case)) return true;
            const std::size_t slash = rest.find('/');
            if (slash == std::string_view::npos) return false;
            rest.remove_prefix(slash + 1);
        }
    }
    if (rest.empty()) return false;
    const std::size_t slash = rest.find('/');
    if (!parts_[part].matches_name(rest.substr(0, slash), ignore_case)) return false;
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    return matches_from(part + 1, rest, ignore_case);
}

bool IgnoreGlob::Part::matches_name(std::string_view name, bool ignore_case) const {
    switch (kind) {
        case Kind::literal:
            return same_text(text, name, ignore_case);
        case Kind::suffix:
            return name.size() >= text.size() &&
                   same_text(text, name.substr(name.size() - text.size()), ignore_case);
        case Kind::wildcard:
            return name_matches_glob(text, name, ignore_case);
        case Kind::any_folders:
            break;
    }
    return false;
}

}  // namespace velloran::selection
