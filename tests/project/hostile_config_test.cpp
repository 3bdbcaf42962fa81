// Configuration files that no one here wrote: values nested a hundred thousand deep, texts
// of 50 MB and ignore lists of 100 000 entries are read without a crash, and either give
// settings or fail with a message that names the file and stays short.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/configuration_error.hpp"
#include "discovery/project_processor.hpp"
#include "project_info.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using testing::TempDir;

// nested_arrays(3) gives [[[]]]. Placed inside a settings object the arrays begin at level two, so
// the text is one level deeper than the number given.
std::string nested_arrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// {"k":{"k": ... {} ... }} with `depth` levels.
std::string nested_objects(std::size_t depth) {
    std::string text;
    // Counting starts at one because the innermost {} is a level too: depth 3 makes two openings
    // and gives {"k":{"k":{}}}.
    for (std::size_t level = 1; level < depth; ++level) text += R"({"k":)";
    // The depth must be at least 1, as the unsigned subtraction would wrap around at zero.
    return text + "{}" + std::string(depth - 1, '}');
}

// Names both the folders written to disk and those in the ignore entries, so the two agree: 6
// gives "m6".
std::string folder_name(int number) {
    std::string name = "m";
    name += std::to_string(number);
    return name;
}

// What one construction led to: the error text, if any, and how many bytes had reached the console
// by then.
struct Outcome {
    std::string message;  // empty when construction succeeded
    std::size_t printed = 0;
};

// Only a ConfigurationError becomes an outcome; an exception of another type leaves the helper and
// fails the test.
Outcome construct(const TempDir& dir, const std::string& config) {
    dir.write(".velloran.json", config);
    // Declared outside the try block so that what was printed before an exception can still be
    // measured in the handler.
    std::ostringstream console;
    try {
        const ProjectInfo info({.request = {.project_root = dir.path().string()}}, console);
    } catch (const ConfigurationError& error) {
        return {error.what(), console.str().size()};
    }
    return {{}, console.str().size()};
}

// The outer object counts as level one. With 99 arrays under "notes" the text is exactly 100
// levels deep and is taken; with 100 arrays it is refused.
TEST(HostileConfiguration, DeepNestingIsRefusedBeforeAnythingIsPrinted) {
    const TempDir dir;
    const std::string file = "configuration file \"" + dir.at(".velloran.json") + "\"";
    const std::string too_deep = file + " nests arrays and objects more than 100 levels deep";
    // The column is that of the bracket opening level 101. {"notes": and its blank take 10
    // characters and the hundredth array bracket is level 101, hence column 110. For objects each
    // level takes the 5 characters {"k": and the 101st brace stands at 100 * 5 + 1 = 501. An array
    // at the top is reported for its type, not its depth.
    const struct {
        const char* name;
        std::string config;
        std::string message;  // empty: the configuration is taken
    } cases[] = {
        {"100 000 deep under ignore", R"({"ignore": )" + nested_arrays(100000) + "}",
         too_deep + ", at line 1, column 111; settings need two levels"},
        {"100 000 deep under filters", R"({"filters": )" + nested_arrays(100000) + "}",
         too_deep + ", at line 1, column 112; settings need two levels"},
        {"100 000 deep under a key of no meaning", R"({"notes": )" + nested_arrays(100000) + "}",
         too_deep + ", at line 1, column 110; settings need two levels"},
        {"objects 100 000 deep", nested_objects(100000),
         too_deep + ", at line 1, column 501; settings need two levels"},
        {"one level too many", R"({"notes": )" + nested_arrays(100) + "}",
         too_deep + ", at line 1, column 110; settings need two levels"},
        {"the deepest taken", R"({"notes": )" + nested_arrays(99) + "}", ""},
        {"brackets inside texts do not count",
         R"({"notes": ")" + std::string(1000, '[') + R"(", "\"[": ")" + std::string(1000, '{') +
             R"(\\"})",
         ""},
        {"a deep array at the top is no object", nested_arrays(100000),
         file + " must hold a JSON object with the settings in braces, not an array"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = construct(dir, c.config);
        EXPECT_EQ(outcome.message, c.message) << c.name;
        // A configuration that is taken prints its lines, so silence is demanded only of the
        // refused ones.
        if (!c.message.empty()) {
            EXPECT_EQ(outcome.printed, 0u) << c.name;
        }
    }
}

TEST(HostileConfiguration, FiftyMegabyteTextsAreTakenWhole) {
    const TempDir dir;
    const std::string root = dir.path().string();
    // 50 << 20 is 52 428 800 characters, the count that the messages in the next test quote.
    const std::string huge(50 << 20, 'a');
    // The long text sits in a value, in a list entry and in a key. The first two must arrive uncut
    // after the root and a separator; the unknown key changes no setting but is still printed.
    const struct {
        const char* name;
        std::string config;
        std::string source_root;
        std::vector<std::string> ignore;
    } cases[] = {
        {.name = "source_root", .config = R"({"source_root": ")" + huge + R"("})",
         .source_root = root + "/" + huge, .ignore = {}},
        {.name = "ignore entry", .config = R"({"ignore": ["x", ")" + huge + R"("]})",
         .source_root = root, .ignore = {root + "/x", root + "/" + huge}},
        {.name = "key of no meaning", .config = R"({")" + huge + R"(": 1})", .source_root = root,
         .ignore = {}},
    };
    for (const auto& c : cases) {
        dir.write(".velloran.json", c.config);
        std::ostringstream console;
        const ProjectInfo info({.request = {.project_root = root}}, console);
        EXPECT_EQ(info.source_root(), c.source_root) << c.name;
        EXPECT_EQ(info.ignore(), c.ignore) << c.name;
        // The configuration line shows the whole text.
        EXPECT_GT(console.str().size(), huge.size()) << c.name;
    }
}

// A rejected text is quoted up to 80 characters, followed by its full length, so the message stays
// short however large the value is.
TEST(HostileConfiguration, FiftyMegabyteTextsAreDescribedShortInMessages) {
    const TempDir dir;
    const std::string file = "configuration file \"" + dir.at(".velloran.json") + "\"";
    const std::string huge(50 << 20, 'a');
    // Length is counted in characters, not bytes. 81 letters and one three-byte character are 84
    // bytes but reported as 82 characters. 79 letters and the same character make exactly 80, so
    // the text is shown whole and without a count.
    const struct {
        const char* name;
        std::string config;
        std::string message;
    } cases[] = {
        {"limit text of letters", R"({"lines_to_extract": ")" + huge + R"("})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not the text '" + std::string(80, 'a') +
             "'... (the first 80 of 52428800 characters)"},
        {"limit text of digits beyond any number", R"({"lines_to_extract": "1)" +
                                                       std::string(50 << 20, '0') + R"("})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not the text '1" + std::string(79, '0') +
             "'... (the first 80 of 52428801 characters)"},
        {"CJK text cut at a character", R"({"lines_to_extract": ")" + std::string(81, 'x') +
                                            "\xE4\xB8\xAD" + R"("})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not the text '" + std::string(80, 'x') +
             "'... (the first 80 of 82 characters)"},
        {"80 characters shown whole", R"({"lines_to_extract": ")" + std::string(79, 'x') +
                                          "\xE4\xB8\xAD" + R"("})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not the text '" + std::string(79, 'x') + "\xE4\xB8\xAD'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(construct(dir, c.config).message, c.message) << c.name;
    }
}

// The tree has 1000 files in 20 folders. Ten entries each cover 11 of them, f1.c and f10.c to
// f19.c, so 890 files and the configuration must remain.
TEST(HostileConfiguration, HundredThousandIgnoreEntriesKeepTheirMeaning) {
    const TempDir dir;
    const std::string root = dir.path().string();
    std::set<std::string> expected = {".velloran.json"};
    for (int folder = 0; folder < 20; ++folder) {
        for (int file = 0; file < 50; ++file) {
            const std::string path = folder_name(folder) + "/f" + std::to_string(file) + ".c";
            dir.write(path, "");
            // The entry "mF/f1" of an even folder F covers f1.c and f10.c to f19.c.
            if (!(folder % 2 == 0 && (file == 1 || file / 10 == 1))) expected.insert(path);
        }
    }
    std::string config = R"({"ignore": [)";
    for (int i = 0; i < 100000; ++i) {
        // Ten entries among them name files of the tree; the rest name nothing in it.
        config += i == 0 ? "\"" : ", \"";
        // Every ten-thousandth entry names an even folder: i = 30000 gives 3 * 2 and so "m6/f1",
        // and i = 90000 gives "m18/f1". The separator in the entry keeps "m1"-like names from
        // reaching into other folders.
        config += i % 10000 == 0 ? folder_name(i / 10000 * 2) + "/f1"
                                 : "absent/" + std::to_string(i);
        config += '"';
    }
    config += "]}";
    dir.write(".velloran.json", config);
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = root}}, console);
    // Shows that no entry was dropped or merged, and ends the test before the walk if the list is
    // not complete.
    ASSERT_EQ(info.ignore().size(), 100000u);

    std::set<std::string> collected;
    for (const auto& file : ProjectProcessor(info.walk_settings()).process()) {
        // Cuts off the root and its separator, which relies on each walked path starting with the
        // root as it was given.
        collected.insert(file.file_path().substr(root.size() + 1));
    }
    EXPECT_EQ(collected, expected);
}

}  // namespace
}  // namespace velloran
