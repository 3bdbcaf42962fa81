// Mistakes on the command line and in the configuration file: a usage error for options that
// would do nothing, and a warning on standard error for configuration that does nothing or
// source files no language reads. Standard output keeps its form; nothing is written on a
// usage error and an earlier document stays byte for byte as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/cli_program.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::HasSubstr;

std::string with_root(std::string text, const std::string& root) {
    for (auto at = text.find("{root}"); at != std::string::npos; at = text.find("{root}")) {
        text.replace(at, 6, root);
    }
    return text;
}

struct CheckCase {
    std::string name;
    std::map<std::string, std::string> files{};
    std::vector<std::string> arguments;
    int exit_code = 0;
    std::string err{};  // exactly, with "{root}" for the project folder
};

class InputChecksTest : public ::testing::TestWithParam<CheckCase> {};

const std::string earlier_document = "an earlier document";
// A warning about the project's configuration file.
std::string config_warning(std::string_view text) {
    std::string warning = "velloran-cli: warning: \"{root}/.velloran.json\": ";
    return warning.append(text);
}

TEST_P(InputChecksTest, ReportsTheMistake) {
    const CheckCase& c = GetParam();
    const testing::TempDir dir;
    const std::string root = dir.path().string();
    dir.write("code.docx", earlier_document);
    for (const auto& [path, content] : c.files) dir.write(path, content);
    std::vector<std::string> argv{testing::cli_program()};
    for (const std::string& argument : c.arguments) argv.push_back(with_root(argument, root));

    const auto result = testing::run_program(argv);
    EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
    EXPECT_EQ(result.err, with_root(c.err, root));
    if (c.exit_code != 0) {
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(testing::read_file(dir.at("code.docx")), earlier_document);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, InputChecksTest,
    ::testing::Values(
        CheckCase{.name = "LimitOfZero",
                  .arguments = {"{root}", "-n", "0"},
                  .exit_code = 2,
                  .err = "velloran-cli: error: --lines must be at least 1, not '0'\n"},
        CheckCase{.name = "NegativeLimit",
                  .arguments = {"{root}", "-n", "-5"},
                  .exit_code = 2,
                  .err = "velloran-cli: error: --lines must be at least 1, not '-5'\n"},
        CheckCase{.name = "HeaderWithNothingInIt",
                  .arguments = {"{root}", "--header"},
                  .exit_code = 2,
                  .err = "velloran-cli: error: --header needs --name, --software-version or "
                         "--page-number\n"},
        CheckCase{.name = "HeaderWithABlankName",
                  .arguments = {"{root}", "--header", "--name", " \u3000"},
                  .exit_code = 2,
                  .err = "velloran-cli: error: --header needs --name, --software-version or "
                         "--page-number\n"},
        CheckCase{.name = "ProjectFolderIsAFile",
                  .files = {{"notes.txt", "x"}},
                  .arguments = {"{root}/notes.txt", "-o", "{root}/code.docx"},
                  .exit_code = 1,
                  .err = "velloran-cli: error: the project folder \"{root}/notes.txt\" is not a "
                         "folder\n"},
        CheckCase{.name = "UnknownKey",
                  .files = {{"a.c", "x\n"}, {".velloran.json", R"({"ignor": ["b"]})"}},
                  .arguments = {"{root}", "-q", "-o", "new.docx"},
                  .err = config_warning(
                      "the key \"ignor\" is unknown and was ignored; the keys are "
                      "\"source_root\", \"ignore\", \"filters\" and \"lines_to_extract\"\n")},
        CheckCase{.name = "FilterNoLanguageClaims",
                  .files = {{"a.c", "x\n"}, {".velloran.json", R"({"filters": [".c", ".cc"]})"}},
                  .arguments = {"{root}", "-q", "-o", "new.docx"},
                  .err = config_warning("the \"filters\" entry \".cc\" is no extension that a "
                                        "language here reads; it selects nothing\n")},
        CheckCase{.name = "IgnoreEntryMatchingNothing",
                  .files = {{"a.c", "x\n"},
                            {"build/b.c", "y\n"},
                            {"notes.txt", "z"},
                            {".velloran.json", R"({"ignore": ["build", "notes.txt", "gen"]})"}},
                  .arguments = {"{root}", "-q", "-o", "new.docx"},
                  .err = config_warning(
                      "the \"ignore\" entry \"{root}/gen\" matches no file or folder\n")},
        CheckCase{.name = "SourceFilesNoLanguageReads",
                  .files = {{"a.c", "x\n"},
                            {"lib/b.cc", "x\n"},
                            {"lib/c.cc", "x\n"},
                            {"ui/d.scss", "x\n"},
                            {"CMakeLists.txt", "x\n"},
                            {"notes.txt", "x\n"}},
                  .arguments = {"{root}", "-q", "-o", "new.docx"},
                  .err = "velloran-cli: warning: 4 files look like source code that no language "
                         "here reads (.cc: 2, .scss: 1, CMakeLists.txt: 1); they are left out\n"}),
    [](const auto& info) { return info.param.name; });

TEST(InputChecks, WarningsLeaveStandardOutputAsItWas) {
    const testing::TempDir dir;
    const std::string root = dir.path().string();
    dir.write("a.c", "int x;\n");
    dir.write("b.cc", "int y;\n");
    const auto result =
        testing::run_program({testing::cli_program(), root, "-n", "1", "--dry-run"});
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "I'm going to extract 1.0 lines from " + root +
                              ".\nThe extraction is done.\nHere's the summary:\n"
                              "Files that contributed to the output:\n" +
                              root + "/a.c : 1 lines\nCode was extracted in: (no document "
                                     "written: output is off)\nTotal extracted: 1 lines\n"
                                     "Total skipped comments: 0 lines\n"
                                     "Total skipped blank lines: 0 lines\n");
    EXPECT_THAT(result.err, HasSubstr("1 file looks like source code"));
}

}  // namespace
}  // namespace velloran
