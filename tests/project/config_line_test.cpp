// The one rendering of configuration values on the console: the configuration line, the
// ignore line and the values named in messages.
#include "config/config_line.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace velloran {
namespace {

using Json = nlohmann::ordered_json;

// Key order survives because `ordered_json` keeps insertion order, as the case z, a, m shows; a
// sorting JSON type would give a, m, z. Blanks and line breaks in the file do not carry over, so
// the result stays on one line.
TEST(ConfigLine, ShowsTheWholeObjectInFileOrder) {
    const struct {
        const char* json;
        const char* line;
    } cases[] = {
        {R"({})", "{}"},
        {R"({"source_root": "src", "ignore": ["gen", "/abs/x"], "filters": [".c", ".h"],
             "lines_to_extract": 500})",
         "{'source_root': 'src', 'ignore': ['gen', '/abs/x'], 'filters': ['.c', '.h'], "
         "'lines_to_extract': 500}"},
        {R"({"lines_to_extract": "750", "source_root": "src"})",
         "{'lines_to_extract': '750', 'source_root': 'src'}"},
        {R"({"ignore": []})", "{'ignore': []}"},
        {R"({"z": 1, "a": 2, "m": 3})", "{'z': 1, 'a': 2, 'm': 3}"},
        // A repeated key keeps its first place and its last value.
        {R"({"a": 1, "b": 2, "a": 3})", "{'a': 3, 'b': 2}"},
        {R"({"extra": {"on": true, "off": false, "none": null, "list": [[], {}, [1, [2]]]}})",
         "{'extra': {'on': true, 'off': false, 'none': null, 'list': [[], {}, [1, [2]]]}}"},
        {R"({"名称": "软件", "版本": "V1.0"})", "{'名称': '软件', '版本': 'V1.0'}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(config_line(Json::parse(c.json)), c.line) << c.json;
    }
}

// The kind the parser chose decides the form, so 500 and 500.0 look different. The two long
// integers are the limits of 64 bits, unsigned and signed. 100000000000000000000 lies beyond them,
// is read as floating point and therefore shown as 1e+20. Exponents have at least two digits, as
// in 1e-05.
TEST(ConfigLine, NumbersIntegersAsDigitsOthersInTheConsoleForm) {
    const struct {
        const char* json;
        const char* shown;
    } cases[] = {
        {"500", "500"},
        {"-3", "-3"},
        {"0", "0"},
        {"18446744073709551615", "18446744073709551615"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"100000000000000000000", "1e+20"},
        {"500.0", "500.0"},
        {"5e2", "500.0"},
        {"2.5", "2.5"},
        {"-0.0", "-0.0"},
        {"1e16", "1e+16"},
        {"1E-5", "1e-05"},
        {"0.1", "0.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(render_value(Json::parse(c.json)), c.shown) << c.json;
    }
}

TEST(ConfigLine, TextsInSingleQuotesWithEscapesThatKeepOneLine) {
    const struct {
        const char* json;
        const char* shown;
    } cases[] = {
        {R"("plain")", "'plain'"},
        {R"("")", "''"},
        {R"("it's")", R"('it\'s')"},
        {R"("C:\\dir\\")", R"('C:\\dir\\')"},
        {R"("say \"hi\"")", R"('say "hi"')"},
        {R"("a\nb\tc\rd")", R"('a\nb\tc\rd')"},
        {R"("\u0000\u0001\u001f\u007f")", R"('\x00\x01\x1f\x7f')"},
        {R"("\u0080\u0085\u009f\u00a0")", "'\\x80\\x85\\x9f\xC2\xA0'"},
        {R"("\u2028\u2029\u2027")", "'\\u2028\\u2029\xE2\x80\xA7'"},
        {R"("\ufeff源码 🙂")", "'\xEF\xBB\xBF源码 🙂'"},
        {R"("/")", "'/'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(render_value(Json::parse(c.json)), c.shown) << c.json;
        // Plain strings must come out exactly as the same text inside a JSON value does.
        EXPECT_EQ(quote_text(Json::parse(c.json).get<std::string>()), c.shown) << c.json;
    }
}

// An empty list still gives a line with empty brackets, and paths are quoted and escaped like
// other texts.
TEST(ConfigLine, IgnoreLineHasTwoBlanksAfterTheColon) {
    EXPECT_EQ(ignore_line({}), "Paths to be ignored:  []");
    EXPECT_EQ(ignore_line({"/w/p/build"}), "Paths to be ignored:  ['/w/p/build']");
    EXPECT_EQ(ignore_line({"/w/p/src/gen", "/abs/x", "/w/p/it's"}),
              R"(Paths to be ignored:  ['/w/p/src/gen', '/abs/x', '/w/p/it\'s'])");
}

// Texts and numbers are named by kind and value, while arrays and objects are named by kind alone,
// so their contents do not swell a message.
TEST(ConfigLine, MessagesNameTheKindAndTheValue) {
    const struct {
        const char* json;
        const char* described;
    } cases[] = {
        {R"("all")", "the text 'all'"}, {"5", "the number 5"}, {"2.5", "the number 2.5"},
        {"true", "true"},               {"false", "false"},    {"null", "null"},
        {"[1]", "an array"},            {"{}", "an object"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe_value(Json::parse(c.json)), c.described) << c.json;
    }
}

}  // namespace
}  // namespace velloran
