// The ignore rules' name patterns where the C library has no fnmatch: the same answers as
// fnmatch in the "C" locale, checked against it here.
#include "selection/name_glob.hpp"

#include <fnmatch.h>
#include <locale.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace velloran::selection {
namespace {

bool c_library_matches(const std::string& pattern, const std::string& name, bool ignore_case) {
    const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = ::uselocale(c_locale);
    const int result = ::fnmatch(pattern.c_str(), name.c_str(), ignore_case ? FNM_CASEFOLD : 0);
    ::uselocale(previous);
    ::freelocale(c_locale);
    return result == 0;
}

struct GlobCase {
    std::string pattern;
    std::string name;
    bool matches;
};

TEST(NameGlob, MatchesAsTheCLibraryDoes) {
    const GlobCase cases[] = {
        {"*.log", "debug.log", true},      {"*.log", "debug.logs", false},
        {"a?c", "abc", true},              {"a?c", "ac", false},
        {"[abc]x", "bx", true},            {"[!abc]x", "bx", false},
        {"[^abc]x", "dx", true},           {"[a-c]", "b", true},
        {"[]a]", "]", true},               {"[!]]", "]", false},
        {"[[:digit:]]*", "7z", true},      {"[[:upper:]]", "a", false},
        {"\\*", "*", true},                {"\\*", "a", false},
        {"[", "[", true},                  {"a[b", "a[b", true},
        {"a\\", "a\\", false},             {"*\\\\", "x\\", true},
        {"*a*b*c*", "xaxbxcx", true},      {"*a*b*c*", "xaxcxbx", false},
        {"\xE4\xB8\xAD*", "\xE4\xB8\xAD\xE6\x96\x87", true},
        {"?", "\xE4", true},               {"[\x80-\xFF]", "\xE4", true},
    };
    for (const GlobCase& c : cases) {
        EXPECT_EQ(name_matches_glob(c.pattern, c.name, false), c.matches) << c.pattern << " " << c.name;
        EXPECT_EQ(c_library_matches(c.pattern, c.name, false), c.matches) << c.pattern << " " << c.name;
    }
}

// Random patterns and names over the bytes where the rules differ: letters of both cases,
// the pattern's own characters, a byte above 0x7F. Collating symbols, equivalence classes and
// ranges ending in a class are left out (see name_glob.hpp).
TEST(NameGlob, AgreesWithTheCLibraryOnRandomPatterns) {
    const std::string pattern_parts[] = {"a", "B", "b", "-", "*", "?", "[", "]", "!", "^",
                                         "\\", "[:alpha:]", "[:upper:]", "[:lower:]", "[:punct:]",
                                         ":", ".", "\xE4"};
    const std::string name_bytes = "aAbB-[]!^\\:.z\xE4";
    std::mt19937 random(11);
    for (int i = 0; i < 200000; ++i) {
        std::string pattern;
        for (int length = static_cast<int>(random() % 7); length > 0; --length) {
            pattern += pattern_parts[random() % std::size(pattern_parts)];
        }
        const bool unread_form = pattern.find("-[") != std::string::npos ||
                                 pattern.find("[.") != std::string::npos ||
                                 pattern.find("[=") != std::string::npos;
        if (unread_form) continue;
        std::string name;
        for (int length = static_cast<int>(random() % 6); length > 0; --length) {
            name += name_bytes[random() % name_bytes.size()];
        }
        const bool ignore_case = random() % 2 == 0;
        ASSERT_EQ(name_matches_glob(pattern, name, ignore_case),
                  c_library_matches(pattern, name, ignore_case))
            << "pattern \"" << pattern << "\", name \"" << name << "\""
            << (ignore_case ? ", ignoring case" : "");
    }
}

}  // namespace
}  // namespace velloran::selection
