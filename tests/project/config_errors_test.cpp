// Configuration files that cannot be used: each failure names the file and the key or the
// position, and only what comes before the failure has been printed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "config/configuration_error.hpp"
#include "project_info.hpp"
#include "support/temp_dir.hpp"
#include "unprivileged.hpp"

namespace velloran {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using testing::run_unprivileged;
using testing::TempDir;

// What one attempt to load the configuration left behind: the failure, if there was one, and the
// console output up to that point.
struct Outcome {
    std::string message;  // empty when construction succeeded
    std::string printed;
};

// Loads the project at `project_root` and turns a `ConfigurationError` into data the tests can
// compare. The root must come without a trailing slash, because the expected path is formed by
// appending "/.velloran.json". An exception of another type is not caught and fails the test.
Outcome construct(const std::string& project_root) {
    std::ostringstream console;
    try {
        ProjectInfo info({.request = {.project_root = project_root}}, console);
    } catch (const ConfigurationError& error) {
        EXPECT_EQ(error.path(), project_root + "/.velloran.json");
        // The stream outlives the failed construction, so it still holds what was printed before
        // the throw.
        return {error.what(), console.str()};
    }
    return {{}, console.str()};
}

TEST(ConfigurationErrors, BadContentNamesTheFileAndWhatIsWrong) {
    const TempDir dir;
    // The expected messages and ignore lines contain this folder, so the cases are built at run
    // time and share one root.
    const std::string root = dir.path().string();
    const std::string file = "configuration file \"" + root + "/.velloran.json\"";
    // For a syntax error, `message` is our part of it, which the parser's own description
    // follows: that is the library's wording, and not ours to fix.
    const struct {
        const char* name;
        std::string content;
        std::string message;
        // Shows how far loading got. Broken JSON, bad UTF-8 and a top level that is no object fail
        // before anything is printed. A setting of the wrong kind fails after the configuration
        // line, and a bad "filters" or "lines_to_extract" after the ignore line too, if there is
        // one. That order is fixed and not taken from the file: with "lines_to_extract" written
        // before "ignore", the ignore line still appears first.
        std::string printed;
        // Set for syntax errors, where the message can be compared only up to the point at which
        // the library's text begins.
        bool parser_words_follow = false;
    } cases[] = {
        {"trailing comma", R"({"ignore": ["a"],})",
         file + " is not valid JSON: at line 1, column 18, ", "", true},
        // The position is where the parser stopped: the last character of the token.
        {"error on a later line, counted in characters",
         "{\n  \"名称\": \"软件\"\n  \"键\": 1\n}",
         file + " is not valid JSON: at line 3, column 5, ", "", true},
        {"empty file", "", file + " is not valid JSON: at line 1, column 1, ", "", true},
        {"comment", "{} // none", file + " is not valid JSON: at line 1, column 4, ", "", true},
        {"number too large", R"({"lines_to_extract": 1e400})",
         file + " is not usable JSON: the number 1e400 is too large to be read", ""},
        {"invalid UTF-8", "{\"a\":\n \"x\xFFy\"}",
         file + " is not UTF-8 text: byte that never occurs in UTF-8 at line 2, column 4", ""},
        {"encoded surrogate", "{\"a\": \"\xED\xA0\x80\"}",
         file + " is not UTF-8 text: encoded surrogate (U+D800 to U+DFFF) at line 1, column 8",
         ""},
        {"array at the top", R"(["src"])",
         file + " must hold a JSON object with the settings in braces, not an array", ""},
        {"text at the top", R"("src")",
         file + " must hold a JSON object with the settings in braces, not the text 'src'", ""},
        {"source_root not a text", R"({"source_root": 5, "ignore": []})",
         "in " + file + ", \"source_root\" must be a text naming a folder, not the number 5",
         "{'source_root': 5, 'ignore': []}\n"},
        {"source_root null", R"({"source_root": null})",
         "in " + file + ", \"source_root\" must be a text naming a folder, not null",
         "{'source_root': null}\n"},
        {"ignore entry not a text", R"({"ignore": ["a", null, "b"]})",
         "in " + file + ", entry 2 of \"ignore\" must be a text naming a path, not null",
         "{'ignore': ['a', null, 'b']}\n"},
        {"ignore not an array", R"({"ignore": "build"})",
         "in " + file + ", \"ignore\" must be an array of texts naming paths, not the text "
                        "'build'",
         "{'ignore': 'build'}\n"},
        {"filters not an array", R"({"ignore": ["a"], "filters": ".c"})",
         "in " + file + ", \"filters\" must be an array of extensions such as \".go\", not the "
                        "text '.c'",
         "{'ignore': ['a'], 'filters': '.c'}\nPaths to be ignored:  ['" + root + "/a']\n"},
        {"limit holds no number", R"({"lines_to_extract": "all"})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not the text 'all'",
         "{'lines_to_extract': 'all'}\n"},
        {"limit after an ignore line", R"({"lines_to_extract": "all", "ignore": ["b"]})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not the text 'all'",
         "{'lines_to_extract': 'all', 'ignore': ['b']}\nPaths to be ignored:  ['" + root +
             "/b']\n"},
        {"limit null", R"({"lines_to_extract": null})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not null",
         "{'lines_to_extract': null}\n"},
        {"limit an array", R"({"lines_to_extract": [500]})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not an array",
         "{'lines_to_extract': [500]}\n"},
        {"limit an object", R"({"lines_to_extract": {}})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not an object",
         "{'lines_to_extract': {}}\n"},
        {"limit spelled out as infinity", R"({"lines_to_extract": "inf"})",
         "in " + file + ", \"lines_to_extract\" must be a number or a text holding a decimal "
                        "number, not the text 'inf'",
         "{'lines_to_extract': 'inf'}\n"},
    };
    for (const auto& c : cases) {
        // Each case replaces the content left by the one before, under the same name.
        dir.write(".velloran.json", c.content);
        const Outcome outcome = construct(root);
        EXPECT_EQ(outcome.printed, c.printed) << c.name;
        // A message that is wholly ours is compared in full, so surplus text at its end is noticed
        // as well.
        if (!c.parser_words_follow) {
            EXPECT_EQ(outcome.message, c.message) << c.name;
            continue;
        }
        EXPECT_THAT(outcome.message, StartsWith(c.message)) << c.name;
        // The parser's description alone: without its exception's name and its own position,
        // which counts bytes where ours counts characters.
        const std::string words = outcome.message.substr(c.message.size());
        EXPECT_THAT(words, Not(AnyOf(IsEmpty(), HasSubstr("json.exception"),
                                     HasSubstr("parse error"), HasSubstr("\n"))))
            << c.name;
    }
}

TEST(ConfigurationErrors, SomethingThatIsNoRegularFileAtTheConfigurationPath) {
    const TempDir dir;
    const std::string root = dir.path().string();
    const std::string config = dir.at(".velloran.json");

    // Each kind of entry is created under the same name in turn, so the previous one has to be
    // removed first; otherwise creating the next would fail because the name is taken.
    dir.make_dir(".velloran.json");
    Outcome outcome = construct(root);
    EXPECT_EQ(outcome.message,
              "cannot read configuration file \"" + config + "\": it is a folder");
    EXPECT_EQ(outcome.printed, "");
    std::filesystem::remove(config);

    // A pipe is refused, not waited on: no writer will ever come.
    ASSERT_EQ(::mkfifo(config.c_str(), 0644), 0);
    outcome = construct(root);
    EXPECT_EQ(outcome.message,
              "cannot read configuration file \"" + config + "\": it is not a regular file");
    std::filesystem::remove(config);

    // Binding a Unix socket to a path creates an entry of socket type there, which is all that is
    // needed; nothing listens or connects.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // `sun_path` is a fixed array. The strict comparison leaves room for the terminating NUL,
    // which `copy` does not write but the zeroed `address` already supplies.
    ASSERT_LT(config.size(), sizeof address.sun_path);
    config.copy(address.sun_path, config.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    outcome = construct(root);
    EXPECT_EQ(outcome.message,
              "cannot read configuration file \"" + config + "\": it is not a regular file");
    ::close(listener);
    // Closing the socket does not remove its entry from the folder.
    std::filesystem::remove(config);

    // `/dev/null` is a character device. Reading it would give an end of file at once, like an
    // empty file, so the refusal must come from the file type and not from a complaint about empty
    // JSON.
    std::filesystem::create_symlink("/dev/null", config);
    outcome = construct(root);
    EXPECT_EQ(outcome.message,
              "cannot read configuration file \"" + config + "\": it is not a regular file");
}

TEST(ConfigurationErrors, UnreadableFileNamesThePathAndTheReason) {
    const TempDir dir;
    // The temporary folder is opened to everyone so that the user without privileges can reach the
    // file in it; the file's own mode is then the one obstacle left.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string config = dir.write(".velloran.json", "{}");
    std::filesystem::permissions(config, std::filesystem::perms::none);
    const std::string root = dir.path().string();
    // Permission bits do not hold back root, under which tests often run in containers, so the
    // attempt is made through `run_unprivileged`.
    const std::string message = run_unprivileged([&] {
        const Outcome outcome = construct(root);
        // The console output is put in front of the message, so the comparison below also proves
        // that nothing was printed.
        return outcome.printed + outcome.message;
    });
    EXPECT_EQ(message, "cannot read configuration file \"" + config + "\": Permission denied");
}

TEST(ConfigurationErrors, ProjectFolderThatCannotBeSearchedHoldsNoConfiguration) {
    const TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string root = dir.make_dir("p");
    // Written while the folder is still open. Its limit of 1 differs from the expected result, so
    // reading the file by mistake would show.
    dir.write("p/.velloran.json", R"({"lines_to_extract": 1})");
    // Only the owner may enter the folder now, so for another user even the presence of the file
    // cannot be established. This counts as having no configuration, unlike the test above, where
    // the file is found but cannot be read and loading fails.
    std::filesystem::permissions(root, std::filesystem::perms::owner_all);
    const std::string outcome = run_unprivileged([&] {
        std::ostringstream console;
        // Built directly and not through `construct`, because the limit of the finished object is
        // needed. A `ConfigurationError` would be a failure here.
        const ProjectInfo info({.request = {.project_root = root}}, console);
        return console.str() + std::to_string(info.lines_to_extract());
    });
    // Nothing precedes the number, so no configuration line was printed. The limit is the default
    // of 3000, and the six decimals come from `std::to_string` for floating-point values.
    EXPECT_EQ(outcome, "3000.000000");
}

}  // namespace
}  // namespace velloran
