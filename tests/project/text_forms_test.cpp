// The small text rules of a run's settings: path joining, the console form of the limit,
// the numeric text of a configured limit, and the stem/extension split of file names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "config/console_form.hpp"
#include "config/decimal_text.hpp"
#include "platform/file_name_parts.hpp"
#include "platform/path_join.hpp"

namespace velloran {
namespace {

// A separator goes in only when the base is not empty and does not already end in one, so "/w/p//"
// keeps both of its slashes. An absolute name discards the base. An empty name still gets the
// separator: "/w/p" gives "/w/p/", while two empty strings give an empty one.
TEST(PathJoin, JoinsWithOneSeparatorAndNormalisesNothing) {
    const struct {
        const char* base;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/w/p", "src", "/w/p/src"},
        {"/w/p/", "src", "/w/p/src"},
        {"/w/p//", "src", "/w/p//src"},
        {"", "src", "src"},
        {"/w/p", "/data/src", "/data/src"},
        {"", "/data/src", "/data/src"},
        {"/w/p", "", "/w/p/"},
        {"/w/p/", "", "/w/p/"},
        {"", "", ""},
        {"/w/p", "./src/../gen", "/w/p/./src/../gen"},
        {"/w/p", "src//x/", "/w/p/src//x/"},
        {"rel", "a", "rel/a"},
        {".", "a", "./a"},
        {"/", "etc", "/etc"},
        {"/w/p", "//net", "//net"},
        {"/w/项目", "源码", "/w/项目/源码"},
    };
    for (const auto& c : cases) {
        // Several rows share one result, so the message shows both inputs to tell which row
        // failed.
        EXPECT_EQ(path_join(c.base, c.name), c.joined)
            << '"' << c.base << "\" + \"" << c.name << '"';
    }
}

// The rows bracket both switches to an exponent: 0.0001 and 9999999999999998.0 are written out,
// 0.00001 and 1e16 are not. Whole numbers written out gain ".0", an exponent has at least two
// digits, and a NaN loses its sign.
TEST(ConsoleForm, ShortestDecimalWithAPointOrAnExponent) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {3000.0, "3000.0"},
        {2.5, "2.5"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {-5.0, "-5.0"},
        {500.0, "500.0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {0.000123, "0.000123"},
        {0.0000123, "1.23e-05"},
        {1e15, "1000000000000000.0"},
        {9999999999999998.0, "9999999999999998.0"},
        {1e16, "1e+16"},
        {1.5e16, "1.5e+16"},
        {-1e16, "-1e+16"},
        {1e100, "1e+100"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(console_form(c.value), c.shown) << c.shown;
        // NaN equals nothing, itself included, so reading back is compared for finite values only.
        // That comparison takes -0.0 and 0.0 as equal; the text comparison above is what catches a
        // lost sign.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(std::strtod(console_form(c.value).c_str(), nullptr), c.value) << c.shown;
        }
    }
}

// Either side of the point may lack digits, though not both, and leading zeros do not mean octal:
// "007" is 7.
TEST(DecimalText, ReadsOneDecimalNumberWithBlanksAround) {
    const struct {
        const char* text;
        double value;
    } numbers[] = {
        {"750", 750.0},       {" 1.5 ", 1.5},         {"\t-2e3\n", -2000.0}, {"+.5", 0.5},
        {"5.", 5.0},          {"1E2", 100.0},         {"-0", -0.0},          {"007", 7.0},
        {"2.5e-1", 0.25},     {"\v\f\r3000\r\n", 3000.0}, {"1e308", 1e308},
    };
    for (const auto& c : numbers) {
        const auto read = read_decimal_number(c.text);
        // Ends the test here, since the lines below dereference the result.
        ASSERT_TRUE(read.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*read, c.value) << '"' << c.text << '"';
        // -0.0 == 0.0 holds, so only the sign bit shows that "-0" kept its minus.
        EXPECT_EQ(std::signbit(*read), std::signbit(c.value)) << '"' << c.text << '"';
    }
    // Several of these would pass strtod, such as "0x10", "inf" and "nan". Numbers out of range
    // are refused at both ends: 1e-400 does not become 0. Full-width digits and the no-break space
    // are not ASCII digits or blanks; that literal is in two pieces because the \xA0 escape would
    // otherwise take in the 1.
    const char* not_numbers[] = {
        "",      " ",      "all",   "1_000", "1,000", "1 000", "0x10",     "inf",
        "-inf",  "nan",    "NaN",   "Infinity", "1e400", "-1e400", "1e",   "e5",
        ".",     "+",      "--1",   "+-1",   "1.2.3", "5 lines", "１２",   "\xC2\xA0" "1",
        "1e-400",
    };
    for (const char* text : not_numbers) {
        EXPECT_FALSE(read_decimal_number(text).has_value()) << '"' << text << '"';
    }
}

// In "..a.b" the last dot has an "a" somewhere before it, so the name splits into "..a" and ".b".
// In "..x" only a dot precedes the last dot, so the whole name is the stem.
TEST(FileNameParts, SplitsAtTheLastDotUnlessOnlyDotsPrecedeIt) {
    const struct {
        const char* name;
        const char* stem;
        // Includes its dot, which keeps "name." (extension ".") apart from "Makefile" (none).
        const char* extension;
    } cases[] = {
        {"main.c", "main", ".c"},
        {"archive.tar.gz", "archive.tar", ".gz"},
        {".velloran.json", ".velloran", ".json"},
        {"name.", "name", "."},
        {".bashrc", ".bashrc", ""},
        {"..x", "..x", ""},
        {"...", "...", ""},
        {".", ".", ""},
        {"Makefile", "Makefile", ""},
        {"Makefile.mk", "Makefile", ".mk"},
        {"Dockerfile.dev", "Dockerfile", ".dev"},
        {".go", ".go", ""},
        {"..a.b", "..a", ".b"},
        {"a..b", "a.", ".b"},
        {"MAIN.C", "MAIN", ".C"},
        {"源码.py", "源码", ".py"},
    };
    for (const auto& c : cases) {
        const auto parts = split_file_name(c.name);
        EXPECT_EQ(parts.stem, c.stem) << c.name;
        EXPECT_EQ(parts.extension, c.extension) << c.name;
    }
}

}  // namespace
}  // namespace velloran
