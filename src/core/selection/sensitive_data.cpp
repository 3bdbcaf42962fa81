#include "selection/sensitive_data.hpp"

#include <re2/re2.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace velloran::selection {
namespace {

using Kind = SensitiveFinding::Kind;

// A test of a match that the expression itself cannot make.
using MatchCheck = bool (*)(std::string_view found);

// One expression per kind of finding, compiled once. The finding is the expression's one
// capture group where it has one, the whole match otherwise; the text around the group only
// bounds it. The expressions are regular (no look-around, no back-references), so a search
// takes time linear in the line's length.
struct SensitivePattern {
    Kind kind;
    std::unique_ptr<const RE2> expression;
    MatchCheck check = nullptr;
};

std::unique_ptr<const RE2> compiled(const std::string& pattern) {
    RE2::Options options;
    // Bytes, not UTF-8 characters: a class matches one byte and a count counts bytes, and
    // case folding stays within ASCII letters.
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_log_errors(false);
    auto expression = std::make_unique<const RE2>(pattern, options);
    if (!expression->ok()) {
        throw std::logic_error("sensitive data pattern '" + pattern +
                               "' does not compile: " + expression->error());
    }
    return expression;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Letters and digits both after "sk-": "sk-fading-circle-animation" is a style's name.
bool holds_letter_and_digit_after_prefix(std::string_view found) {
    found.remove_prefix(3);
    return std::ranges::any_of(found, is_digit) && std::ranges::any_of(found, is_letter);
}

// Not after a letter, digit, "_", "." or "+": the finding starts a token of its own.
constexpr std::string_view token_start = "(?:^|[^A-Za-z0-9_.+])";
// Not followed by a digit: the character after the finding, or the line's end.
constexpr std::string_view no_digit_after = "(?:[^0-9]|$)";
// What \s is to the expressions the findings were first written in, a vertical tab too.
constexpr std::string_view space = "\\t\\n\\v\\f\\r ";

std::string phone(std::string_view number) {
    return std::string(token_start) + "(" + std::string(number) + ")" +
           std::string(no_digit_after);
}

// A quoted literal of four characters or more, closed by the quote that opened it, that is
// no placeholder such as "${DB_PASSWORD}" ("$", "%", "{" or "<" first).
std::string secret_value(char quote) {
    const std::string q(1, quote);
    return q + "[^\"'" + std::string(space) + "$%{<][^\"']{3,}" + q;
}

std::vector<SensitivePattern> all_patterns() {
    std::vector<SensitivePattern> list;
    const auto add = [&](Kind kind, const std::string& pattern, MatchCheck check = nullptr) {
        list.push_back({kind, compiled(pattern), check});
    };
    // The domain begins with a letter, so "icon@2x.png" is no address.
    add(Kind::email_address,
        R"([A-Za-z0-9._%+-]+@[A-Za-z][A-Za-z0-9-]*(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,24}\b)");
    add(Kind::phone_number, phone(R"((?:\+?86[- ]?)?1[3-9][0-9]{9})"));
    add(Kind::phone_number, phone(R"(\(?0[1-9][0-9]{1,2}\)?[- ][0-9]{7,8})"));
    add(Kind::phone_number,
        phone(R"(\+[1-9][0-9]{0,2}[ -]\(?[0-9]{1,4}\)?(?:[ -][0-9]{2,5}){2,3})"));
    add(Kind::private_key, R"(-----BEGIN [A-Z0-9 ]*PRIVATE KEY(?: BLOCK)?-----)");
    add(Kind::access_token, R"(\b(?:AKIA|ASIA)[0-9A-Z]{16}\b)");
    add(Kind::access_token, R"(\bgh[pousr]_[A-Za-z0-9]{36,}\b)");
    add(Kind::access_token, R"(\bgithub_pat_[A-Za-z0-9_]{22,})");
    add(Kind::access_token, R"(\bxox[abposr]-[A-Za-z0-9-]{10,})");
    // "sk-proj-" and "sk-ant-" keys are covered too: their prefix is part of the run.
    add(Kind::access_token, R"(\bsk-[A-Za-z0-9_-]{20,})", holds_letter_and_digit_after_prefix);
    add(Kind::access_token, R"(\beyJ[A-Za-z0-9_-]{8,}\.eyJ[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]*)");
    // The name ends in the secret's word; the value is a quoted literal (a parser's
    // token = ";" is none).
    add(Kind::password_literal,
        "(?i)[A-Za-z0-9_]*(?:password|passwd|secret|token|api_?key|(?:secret|access|private)_?key)"
        "[\"']?[" + std::string(space) + "]*(?::=|=>|=|:)[" + std::string(space) + "]*(?:" +
            secret_value('"') + "|" + secret_value('\'') + ")");
    return list;
}

const std::vector<SensitivePattern>& patterns() {
    static const std::vector<SensitivePattern> all = all_patterns();
    return all;
}

// Each search starts where the last finding ended and sees the whole line, so that "^" and
// "\b" know what stands before it. A match its check refuses is skipped whole: every later
// start inside it would see a part of the same run, which the check refuses too.
void find_all(std::string_view line, const SensitivePattern& pattern,
              std::vector<SensitiveFinding>& findings) {
    const RE2& expression = *pattern.expression;
    const int group = expression.NumberOfCapturingGroups() > 0 ? 1 : 0;
    std::array<re2::StringPiece, 2> matched;
    const re2::StringPiece text(line.data(), line.size());
    for (std::size_t from = 0; from <= line.size();) {
        if (!expression.Match(text, from, line.size(), RE2::UNANCHORED, matched.data(),
                              group + 1)) {
            return;
        }
        const std::string_view found(matched[group].data(), matched[group].size());
        const auto offset = static_cast<std::size_t>(found.data() - line.data());
        if (!pattern.check || pattern.check(found)) {
            findings.push_back({.kind = pattern.kind, .offset = offset, .length = found.size()});
        }
        from = offset + found.size();
    }
}

}  // namespace

std::string_view describe(SensitiveFinding::Kind kind) {
    switch (kind) {
        case Kind::email_address:
            return "e-mail address";
        case Kind::phone_number:
            return "phone number";
        case Kind::private_key:
            return "private key";
        case Kind::access_token:
            return "access token";
        case Kind::password_literal:
            return "password or secret";
    }
    return "sensitive data";
}

std::vector<SensitiveFinding> find_sensitive_data(std::string_view line) {
    std::vector<SensitiveFinding> findings;
    for (const SensitivePattern& pattern : patterns()) find_all(line, pattern, findings);
    std::ranges::sort(findings, {}, &SensitiveFinding::offset);
    return findings;
}

}  // namespace velloran::selection
