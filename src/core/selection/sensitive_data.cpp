#include "selection/sensitive_data.hpp"

#include <algorithm>
#include <array>
#include <regex>

namespace velloran::selection {
namespace {

using Kind = SensitiveFinding::Kind;

// A pattern whose group `group` is the finding; the text around it only bounds it, since
// ECMAScript expressions cannot look behind.
struct SensitivePattern {
    Kind kind;
    std::regex expression;
    std::size_t group = 0;
};

std::regex compiled(const char* pattern, bool ignore_case = false) {
    auto flags = std::regex::ECMAScript | std::regex::optimize;
    if (ignore_case) flags |= std::regex::icase;
    return std::regex(pattern, flags);
}

// Not after a letter, digit, "_", "." or "+": the finding starts a token of its own.
constexpr const char* token_start = R"((^|[^A-Za-z0-9_.+]))";

const std::vector<SensitivePattern>& patterns() {
    static const std::vector<SensitivePattern> all = [] {
        std::vector<SensitivePattern> list;
        const auto add = [&](Kind kind, std::string pattern, bool ignore_case = false,
                             std::size_t group = 0) {
            list.push_back({kind, compiled(pattern.c_str(), ignore_case), group});
        };
        // The domain begins with a letter, so "icon@2x.png" is no address.
        add(Kind::email_address,
            R"([A-Za-z0-9._%+-]+@[A-Za-z][A-Za-z0-9-]*(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,24}\b)");
        add(Kind::phone_number,
            std::string(token_start) + R"(((\+?86[- ]?)?1[3-9][0-9]{9})(?![0-9]))", false, 2);
        add(Kind::phone_number,
            std::string(token_start) + R"((\(?0[1-9][0-9]{1,2}\)?[- ][0-9]{7,8})(?![0-9]))",
            false, 2);
        add(Kind::phone_number,
            std::string(token_start) +
                R"((\+[1-9][0-9]{0,2}[ -]\(?[0-9]{1,4}\)?([ -][0-9]{2,5}){2,3})(?![0-9]))",
            false, 2);
        add(Kind::private_key, R"(-----BEGIN [A-Z0-9 ]*PRIVATE KEY( BLOCK)?-----)");
        add(Kind::access_token, R"(\b(AKIA|ASIA)[0-9A-Z]{16}\b)");
        add(Kind::access_token, R"(\bgh[pousr]_[A-Za-z0-9]{36,}\b)");
        add(Kind::access_token, R"(\bgithub_pat_[A-Za-z0-9_]{22,})");
        add(Kind::access_token, R"(\bxox[abposr]-[A-Za-z0-9-]{10,})");
        // Letters and digits both: "sk-fading-circle-animation" is a style's name.
        add(Kind::access_token,
            R"(\bsk-(proj-|ant-)?(?=[A-Za-z0-9_-]*[0-9])(?=[A-Za-z0-9_-]*[A-Za-z]))"
            R"([A-Za-z0-9_-]{20,})");
        add(Kind::access_token, R"(\beyJ[A-Za-z0-9_-]{8,}\.eyJ[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]*)");
        // The name ends in the secret's word; the value is a quoted literal of four
        // characters or more (a parser's token = ";" is none) and no placeholder such as
        // "${DB_PASSWORD}".
        add(Kind::password_literal,
            R"([A-Za-z0-9_]*(password|passwd|secret|token|api_?key|(secret|access|private)_?key))"
            R"(["']?\s*(:=|=>|=|:)\s*(["'])(?![$%{<])[^"'\s][^"']{3,}\4)",
            true);
        return list;
    }();
    return all;
}

void find_all(std::string_view line, const SensitivePattern& pattern,
              std::vector<SensitiveFinding>& findings) {
    using Iterator = std::regex_iterator<std::string_view::const_iterator>;
    for (Iterator match(line.begin(), line.end(), pattern.expression), end; match != end;
         ++match) {
        const auto& found = (*match)[static_cast<int>(pattern.group)];
        findings.push_back({.kind = pattern.kind,
                            .offset = static_cast<std::size_t>(found.first - line.begin()),
                            .length = static_cast<std::size_t>(found.length())});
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
