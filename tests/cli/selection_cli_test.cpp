// velloran-cli's selection options: which files each run takes with them, decoding in the
// normal run, how many left-out paths the report names, and the combinations it refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/cli_program.hpp"
#include "support/gbk_source.hpp"
#include "support/temp_dir.hpp"
#include "testing/read_back.hpp"

namespace velloran {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::run_velloran_cli;

const std::vector<std::string> exhibit_options{"--exhibit", "--name", "示例软件",
                                               "--software-version", "V1.0"};

std::vector<std::string> arguments(const testing::TempDir& dir, bool exhibit,
                                   const std::vector<std::string>& options) {
    std::vector<std::string> all{dir.path().string()};
    if (exhibit) all.insert(all.end(), exhibit_options.begin(), exhibit_options.end());
    all.insert(all.end(), options.begin(), options.end());
    return all;
}

// The files the summary lists as contributing, relative to the project directory.
std::set<std::string> contributed(const std::string& out, const std::string& root) {
    std::set<std::string> files;
    const std::string head = "Files that contributed to the output:\n";
    std::size_t at = out.find(head);
    if (at == std::string::npos) return files;
    for (at += head.size(); out.compare(at, root.size() + 1, root + "/") == 0;) {
        const std::size_t end = out.find(" : ", at);
        files.insert(out.substr(at + root.size() + 1, end - at - root.size() - 1));
        at = out.find('\n', end) + 1;
    }
    return files;
}

TEST(SelectionCli, UsageErrors) {
    const testing::TempDir dir;
    dir.write("main.c", "int main() { return 0; }\n");
    const struct {
        const char* name;
        bool exhibit;
        std::vector<std::string> options;
        std::string err;
    } cases[] = {
        {.name = "keeping comments in the normal run",
         .exhibit = false,
         .options = {"--keep-comments"},
         .err = "--keep-comments requires --exhibit"},
        {.name = "putting a file in in the normal run",
         .exhibit = false,
         .options = {"--include", "main.c"},
         .err = "--include requires --exhibit"},
        {.name = "every file and the rules at once",
         .exhibit = true,
         .options = {"--include-all", "--smart-select"},
         .err = "--smart-select excludes --include-all"},
        {.name = "the rules and every file in the normal run",
         .exhibit = false,
         .options = {"--smart-select", "--include-all"},
         .err = "excludes"},
        {.name = "an unknown encoding",
         .exhibit = false,
         .options = {"--encoding", "latin1"},
         .err = "--encoding: latin1 not in {auto,utf-8}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = run_velloran_cli(arguments(dir, c.exhibit, c.options));
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_THAT(result.err, HasSubstr(c.err));
        EXPECT_FALSE(std::filesystem::exists(dir.at("code.docx")));
    }
}

TEST(SelectionCli, WhichFilesEachRunTakes) {
    const testing::TempDir dir;
    dir.write("src/main.c", "int main() { return 0; }\n");
    dir.write("node_modules/lib/index.js", "let dep = 1;\n");
    dir.write("package-lock.json", "{\"lock\": 1}\n");
    dir.write("tests/test_app.py", "def test_app(): pass\n");
    const std::set<std::string> everything{"src/main.c", "node_modules/lib/index.js",
                                           "package-lock.json", "tests/test_app.py"};
    const struct {
        const char* name;
        bool exhibit;
        std::vector<std::string> options;
        std::set<std::string> files;
    } cases[] = {
        {.name = "the exhibit", .exhibit = true, .options = {}, .files = {"src/main.c"}},
        {.name = "the exhibit with every file",
         .exhibit = true,
         .options = {"--include-all"},
         .files = everything},
        {.name = "the exhibit with its tests",
         .exhibit = true,
         .options = {"--include-tests"},
         .files = {"src/main.c", "tests/test_app.py"}},
        {.name = "the exhibit with a dependency and the tests' folder put in",
         .exhibit = true,
         .options = {"--include", "node_modules/lib/index.js", "--include", "tests/"},
         .files = {"src/main.c", "node_modules/lib/index.js", "tests/test_app.py"}},
        {.name = "the normal run", .exhibit = false, .options = {}, .files = everything},
        {.name = "the normal run with the rules",
         .exhibit = false,
         .options = {"--smart-select"},
         .files = {"src/main.c"}},
        {.name = "the normal run with the rules and the tests",
         .exhibit = false,
         .options = {"--smart-select", "--include-tests"},
         .files = {"src/main.c", "tests/test_app.py"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = c.options;
        options.push_back("--dry-run");
        const auto result = run_velloran_cli(arguments(dir, c.exhibit, options));
        ASSERT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(contributed(result.out, dir.path().string()), c.files);
    }
}

TEST(SelectionCli, TheNormalRunWithoutTheRulesIsAsItWas) {
    const testing::TempDir dir;
    dir.write("src/main.c", "int main() { return 0; }\n");
    dir.write("node_modules/lib/index.js", "let dep = 1;\n");
    dir.write("tests/test_app.py", "# a test\ndef test_app(): pass\n");
    const std::string root = dir.path().string();
    const auto result = run_velloran_cli({root});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_THAT(result.out, StartsWith("I'm going to extract 3000.0 lines from " + root +
                                       ".\nThe extraction is done.\nHere's the summary:\n"
                                       "Files that contributed to the output:\n"));
    EXPECT_THAT(result.out, ::testing::EndsWith(
                                "Code was extracted in: " + root + "/code.docx\n"
                                "Total extracted: 3 lines\nTotal skipped comments: 1 lines\n"
                                "Total skipped blank lines: 0 lines\n"
                                "Warning!! Not enough source code to extract 3000.0 lines!\n"));
    EXPECT_EQ(contributed(result.out, root).size(), 3U);
    EXPECT_EQ(result.err, "");
}

TEST(SelectionCli, EncodingInTheNormalRun) {
    const testing::TempDir dir;
    const std::string path = dir.write("User.java", testing::gbk_source);
    std::vector<std::string> decoded(std::begin(testing::gbk_source_code),
                                     std::end(testing::gbk_source_code));
    for (std::size_t i = 0; i + 1 < decoded.size(); ++i) decoded[i] += "\n";
    const std::string failure = "velloran-cli: error: source file \"" + path +
                                "\" is not valid UTF-8 text: truncated multi-byte sequence at "
                                "line 1, byte offset 3\n";
    const struct {
        const char* name;
        std::vector<std::string> options;
        int exit_code;
        std::string err;
    } cases[] = {
        {.name = "as before", .options = {}, .exit_code = 1, .err = failure},
        {.name = "UTF-8 only", .options = {"--encoding", "utf-8"}, .exit_code = 1, .err = failure},
        {.name = "decoded", .options = {"--encoding", "auto"}, .exit_code = 0, .err = ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir.at("code.docx"));
        const auto result = run_velloran_cli(arguments(dir, false, c.options));
        EXPECT_EQ(result.exit_code, c.exit_code);
        EXPECT_EQ(result.err, c.err);
        if (c.exit_code == 0) {
            EXPECT_EQ(testing::code_runs(dir.at("code.docx")), decoded);
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir.at("code.docx")));
        }
    }
}

TEST(SelectionCli, ListExcludedNamesEveryPathInsteadOfTheFirstThree) {
    const testing::TempDir dir;
    dir.write("main.c", "int main() { return 0; }\n");
    for (const char* name : {"e.min.js", "c.min.js", "a.min.js", "d.min.js", "b.min.js"}) {
        dir.write(name, std::string("let ") + name[0] + " = 1;\n");
    }
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string line;
    } cases[] = {
        {.name = "the first three",
         .options = {"--dry-run"},
         .line = "  minified by name: 5 files (a.min.js, b.min.js, c.min.js, and 2 more)\n"},
        {.name = "all of them",
         .options = {"--dry-run", "--list-excluded"},
         .line = "  minified by name: 5 files (a.min.js, b.min.js, c.min.js, d.min.js, "
                 "e.min.js)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = run_velloran_cli(arguments(dir, true, c.options));
        ASSERT_EQ(result.exit_code, 0) << result.err;
        EXPECT_THAT(result.out, HasSubstr(c.line));
    }
}

}  // namespace
}  // namespace velloran
