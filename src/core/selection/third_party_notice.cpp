#include "selection/third_party_notice.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "text/ascii_case.hpp"
#include "text/trimmed.hpp"

namespace velloran::selection {
namespace {

using text::trimmed;



bool contains_ignoring_case(std::string_view line, std::string_view needle) {
    return text::find_ignoring_case(line, needle) != std::string_view::npos;
}

// Markers that open a comment line, longest first where one begins another.
constexpr std::array<std::string_view, 14> line_openers{
    "<!--", "/**", "/*!", "/*", "//!", "///", "//", "*", "#", "--", ";", "%", "\"\"\"",
    "'''"};
constexpr std::array<std::string_view, 4> block_openers{"/*", "<!--", "\"\"\"", "'''"};
constexpr std::array<std::string_view, 4> block_closers{"*/", "-->", "\"\"\"", "'''"};

// "#include" and its kin are the C preprocessor's, not comments.
bool is_directive(std::string_view line) {
    return line.size() > 1 && line[0] == '#' &&
           ((line[1] >= 'a' && line[1] <= 'z') || (line[1] >= 'A' && line[1] <= 'Z'));
}

bool opens_comment(std::string_view line) {
    if (is_directive(line)) return false;
    return std::ranges::any_of(line_openers,
                               [&](std::string_view opener) { return line.starts_with(opener); });
}

// The block still open at the end of `line`, as an index into block_closers, if any. Each
// opener's next place is looked for again only once the scan has passed it, so a line of
// many comments is read once per opener, not once per comment.
std::optional<std::size_t> block_open_after(std::string_view line,
                                            std::optional<std::size_t> open) {
    std::array<std::size_t, block_openers.size()> next_opener{};
    for (std::size_t i = 0; i < block_openers.size(); ++i) {
        next_opener[i] = line.find(block_openers[i]);
    }
    for (std::size_t at = 0; at < line.size();) {
        if (open) {
            const std::size_t close = line.find(block_closers[*open], at);
            if (close == std::string_view::npos) return open;
            at = close + block_closers[*open].size();
            open.reset();
            continue;
        }
        std::optional<std::size_t> next;
        std::size_t next_at = std::string_view::npos;
        for (std::size_t i = 0; i < block_openers.size(); ++i) {
            if (next_opener[i] < at) next_opener[i] = line.find(block_openers[i], at);
            if (next_opener[i] < next_at) next_at = next_opener[i], next = i;
        }
        if (!next) return std::nullopt;
        open = next;
        at = next_at + block_openers[*next].size();
    }
    return open;
}

std::string without_comment_markers(std::string_view line) {
    line = trimmed(line);
    for (std::string_view opener : line_openers) {
        if (line.starts_with(opener)) {
            line.remove_prefix(opener.size());
            break;
        }
    }
    for (std::string_view closer : block_closers) {
        if (line.ends_with(closer)) {
            line.remove_suffix(closer.size());
            break;
        }
    }
    line = trimmed(line);
    while (line.starts_with('*') || line.starts_with('#')) line = trimmed(line.substr(1));
    return std::string(line);
}

bool is_copyright_with_year(std::string_view line) {
    constexpr std::string_view word = "copyright ";
    const std::size_t found = text::find_ignoring_case(line, word);
    if (found == std::string_view::npos) return false;
    const std::size_t after = found + word.size();
    return after < line.size() && line[after] >= '0' && line[after] <= '9';
}

// "Copyright OpenJS Foundation and other contributors": the word opens the comment's text
// and a name follows, capitalised or not in Latin letters ("Copyright holder: …" names no one).
bool opens_with_copyright(std::string_view line) {
    const std::string text = without_comment_markers(line);
    if (text.starts_with("@license") || text.starts_with("@copyright")) return true;
    constexpr std::string_view word = "copyright ";
    if (!text::starts_with_ignoring_case(text, word) || text.size() == word.size()) return false;
    const auto next = static_cast<unsigned char>(text[word.size()]);
    return (next >= 'A' && next <= 'Z') || next >= 0x80;
}

bool carries_notice(std::string_view line) {
    static constexpr std::array<std::string_view, 5> needles{
        "copyright (c)", "copyright ©", "(c) copyright", "licensed under",
        "permission is hereby granted"};
    if (line.find("SPDX-License-Identifier:") != std::string_view::npos) return true;
    if (is_copyright_with_year(line) || opens_with_copyright(line)) return true;
    return std::ranges::any_of(
        needles, [&](std::string_view needle) { return contains_ignoring_case(line, needle); });
}

// Lines before the first comment that belong to no one's code: a script's first line.
bool is_preamble(std::string_view line) {
    return line.starts_with("#!") || line.starts_with("<?php") || line.starts_with("<?xml");
}

}  // namespace

std::vector<std::string> third_party_notice_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::optional<std::size_t> open_block;
    for (std::size_t line_number = 0; line_number < notice_search_lines && !text.empty();
         ++line_number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        const bool in_comment = open_block.has_value() || opens_comment(line);
        if (!in_comment && !line.empty() && !is_preamble(line)) break;
        if (in_comment && carries_notice(line)) lines.push_back(without_comment_markers(line));
        open_block = block_open_after(line, open_block);
    }
    return lines;
}

std::optional<std::string> third_party_notice(std::string_view text) {
    std::vector<std::string> lines = third_party_notice_lines(text);
    if (lines.empty()) return std::nullopt;
    return std::move(lines.front());
}

}  // namespace velloran::selection
