// velloran-cli --exhibit on real project folders: its usage errors, the document and page map
// it writes, its report, and its failures, which write nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/cli_program.hpp"
#include "support/temp_dir.hpp"
#include "testing/read_back.hpp"

namespace velloran {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Passes the arguments on as they are: there is no placeholder here, so each test puts the real
// folder in itself.
testing::ProgramResult run_cli(std::vector<std::string> arguments) {
    return testing::run_velloran_cli(std::move(arguments));
}

TEST(ExhibitCli, UsageErrors) {
    const testing::TempDir dir;
    // A valid source file is present, so a refusal comes from the options and not from an empty
    // project.
    dir.write("main.c", "int x;\n");
    const std::string root = dir.path().string();
    // The rows copy the root into their arguments, so the folder must exist before the table is
    // built.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        // Matched as a part of standard error. Some rows give the full message and others just the
        // telling words, so text around those may change freely.
        std::string err;
    } cases[] = {
        {"no name", {root, "--exhibit", "--software-version", "V1"},
         "velloran-cli: error: --exhibit needs --name and --software-version, as the "
         "application form gives them\n"},
        {"blank version", {root, "--exhibit", "--name", "n", "--software-version", " "},
         "velloran-cli: error: --exhibit needs --name and --software-version, as the "
         "application form gives them\n"},
        {"a line limit", {root, "--exhibit", "--name", "n", "--software-version", "V1", "-n", "9"},
         "--lines excludes --exhibit"},
        {"a page map without the exhibit", {root, "--map", "m.csv"}, "--map requires --exhibit"},
        {"a first file without the exhibit", {root, "--first", "main.c"},
         "--first requires --exhibit"},
        {"an order without the exhibit", {root, "--order", "path"},
         "--order requires --exhibit"},
        {"an unknown order",
         {root, "--exhibit", "--name", "n", "--software-version", "V1", "--order", "size"},
         "--order: size not in {program,path}"},
    };
    // The cases share one folder, which works because none of them may write to it. If one did
    // write code.docx, the cases after it would fail as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = run_cli(c.arguments);
        // Exit code 2 marks a usage error, as opposed to the 1 expected when a well-formed call
        // fails. A version of one blank counts as no version at all.
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_THAT(result.err, HasSubstr(c.err));
        EXPECT_FALSE(fs::exists(dir.at("code.docx")));
    }
}

TEST(ExhibitCli, WritesTheDocumentAndThePageMapAndReports) {
    const testing::TempDir dir;
    dir.write("util.py", "def util():\n    return 1\n");
    // One comment, one blank and two code lines. With the two code lines of util.py that makes 6
    // physical, 5 non-blank and 4 code lines, the figures in the report below.
    dir.write("app/__main__.py", "# start\nimport util\n\nutil.util()\n");
    const std::string root = dir.path().string();
    const auto result = run_cli({root, "--exhibit", "--name", "示例软件", "--software-version",
                                 "V1.0", "--map", "pages.csv", "-o", "exhibit.docx"});
    // Stops here on failure, because the files read below would not exist.
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // The whole report is compared exactly, so any change of wording, order or spacing in the
    // program must be made here too. Both output names were given as relative paths and are
    // reported inside the project folder.
    EXPECT_EQ(result.out,
              "I'm going to make the registration exhibit of " + root +
                  ".\n"
                  "Program size: 4 lines (code lines of the whole program, as the pages hold "
                  "them, for the application form)\n"
                  "  Python: 6 physical, 5 non-blank, 4 code\n"
                  "  In all: 6 physical, 5 non-blank, 4 code\n"
                  "Printed lines: 4 on 1 page of 50 lines (85 columns a line)\n"
                  "The exhibit: the whole program, 1 page\n"
                  "Order: program order: the first file, then the program logic, with markup, "
                  "styles, configuration and data between its two ends (--order path: by "
                  "path)\n"
                  "First file: app/__main__.py (the program's entry, recognised by its name)\n"
                  "Last file: util.py\n"
                  "Page 1: program logic from 2 files\n"
                  "Selection: 2 files with lines in the program; nothing left out\n"
                  "The extraction is done.\nHere's the summary:\n"
                  "Files that contributed to the output:\n" +
                  root + "/app/__main__.py : 2 lines (program logic)\n" + root +
                  "/util.py : 2 lines (program logic)\nCode was extracted in: " + root +
                  "/exhibit.docx\nTotal extracted: 4 lines\nTotal skipped comments: 1 lines\n"
                  "Total skipped blank lines: 1 lines\n"
                  "Page map written to: " + root + "/pages.csv\n");
    EXPECT_EQ(testing::read_file(dir.at("pages.csv")),
              "page,file,first_line,last_line\n1,app/__main__.py,2,4\n1,util.py,1,2\n");
    // --header and --page-number were not given: the exhibit turns both on by itself.
    EXPECT_EQ(testing::header_text(dir.at("exhibit.docx")), "示例软件 V1.0\t{PAGE}");
}

TEST(ExhibitCli, DryRunWritesNothing) {
    const testing::TempDir dir;
    dir.write("main.go", "package main\n");
    // The map is requested as well, so that the dry run has two outputs to hold back.
    const auto result = run_cli({dir.path().string(), "--exhibit", "--name", "n",
                                 "--software-version", "v", "--dry-run", "--map", "m.csv"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // The report is still made: the project is read and counted, and only the writing is left out.
    EXPECT_THAT(result.out, HasSubstr("Program size: 1 lines"));
    EXPECT_FALSE(fs::exists(dir.at("code.docx")));
    EXPECT_FALSE(fs::exists(dir.at("m.csv")));
}

// The files make each run fail at a different point: no code at all, a first file that cannot be
// used, or a source that cannot be decoded. The checks afterwards are the same for each.
TEST(ExhibitCli, FailuresWriteNothingAndLeaveTheEarlierDocument) {
    const struct {
        const char* name;
        // Contents are std::string so that they can hold a NUL. The row that has one passes its
        // length, 8, because a plain literal would be cut at the NUL and lose the last two
        // characters.
        std::vector<std::pair<std::string, std::string>> files;
        // Appended after the common arguments, so a row adds options without repeating the
        // exhibit's required ones.
        std::vector<std::string> extra;
        std::string err;
    } cases[] = {
        {"no source lines", {{"a.py", "# only\n"}, {"notes.txt", "x\n"}}, {},
         "velloran-cli: error: no source lines found in \"{root}\"\n"},
        {"first file not a source file", {{"main.c", "int x;\n"}, {"notes.md", "x\n"}},
         {"--first", "notes.md"},
         "velloran-cli: error: cannot put \"notes.md\" first: it is not one of the project's "
         "source files\n"},
        {"first file missing", {{"main.c", "int x;\n"}}, {"--first", "notes.md"},
         "velloran-cli: error: cannot put \"notes.md\" first: there is no such file in the "
         "project folder\n"},
        {"first file in a folder of tests", {{"main.c", "int x;\n"}, {"tests/x.py", "x = 1\n"}},
         {"--first", "tests/x.py"},
         "velloran-cli: error: cannot put \"tests/x.py\" first: the rule \"test\" left out the "
         "folder \"{root}/tests\" that holds it; use --include-tests or --include-all\n"},
        // A NUL among bytes that are not UTF-8: binary, which no encoding fits; read as
        // UTF-8 only it fails the run (decoding, it would be left out as not text).
        {"undecodable source", {{"main.c", "int x;\n"}, {"b.c", std::string("int \xff\0;\n", 8)}},
         {"--encoding", "utf-8"},
         "velloran-cli: error: source file \"{root}/b.c\" is not valid UTF-8 text"},
        {"not UTF-8 when decoding is off", {{"main.c", "int x;\n"}, {"b.c", "int \xff;\n"}},
         {"--encoding", "utf-8"},
         "velloran-cli: error: source file \"{root}/b.c\" is not valid UTF-8 text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, since the source files of one would change the outcome of
        // another.
        const testing::TempDir dir;
        const std::string root = dir.path().string();
        // Stands in for the result of an earlier run under the default output name. It need not be
        // a real document, because it is only compared byte for byte.
        dir.write("code.docx", "earlier");
        for (const auto& [path, text] : c.files) dir.write(path, text);
        std::vector<std::string> arguments{root,    "--exhibit", "--name", "n",
                                           "--software-version", "v", "--map", "m.csv"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const auto result = run_cli(arguments);
        EXPECT_EQ(result.exit_code, 1);
        std::string expected = c.err;
        // One replacement is enough: no expected message names the root more than once, and some
        // do not name it at all.
        if (const auto at = expected.find("{root}"); at != std::string::npos) {
            expected.replace(at, 6, root);
        }
        // Compared from the start, so nothing may be printed before the error. The decoding rows
        // leave out the detail about the offending byte that may follow.
        EXPECT_THAT(result.err, ::testing::StartsWith(expected));
        // Catches a run that empties or replaces the output before it knows that it can succeed.
        EXPECT_EQ(testing::read_file(dir.at("code.docx")), "earlier");
        EXPECT_FALSE(fs::exists(dir.at("m.csv")));
    }
}

}  // namespace
}  // namespace velloran
