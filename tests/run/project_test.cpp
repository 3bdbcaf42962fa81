/*
 * Builds small project folders in temporary directories, runs a Project over them and compares the
 * outcome with exact expectations: console text, code runs read back from the written document,
 * and line totals. A test first writes its sources, and a .velloran.json where configuration
 * matters, then constructs the Project and calls run(); the results are checked after that.
 * Failing runs are caught as std::runtime_error, and the checks behind the catch show what the
 * failure left untouched. Unless a test sets them, the limit is 3000 lines and the document goes
 * to code.docx in the project folder.
 */
#include "project.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"
#include "testing/read_back.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// A project folder whose files come first, then those of its subfolder `sub`: discovery
// lists a folder's files before it enters its subfolders, so the order is known.
class ProjectRun : public ::testing::Test {
protected:
    std::string root() const { return dir_.path().string(); }
    std::string write(std::string_view relative, std::string_view text) const {
        return dir_.write(relative, text);
    }
    // Splits the console text at its line feeds, which are dropped. An empty line stays as an
    // empty element, so an ElementsAre over the result also fails on stray blank lines.
    std::vector<std::string> report() const {
        std::vector<std::string> lines;
        std::istringstream in(console_.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // GoogleTest makes a new fixture object for each test, so files and console text from one test
    // do not reach the next.
    testing::TempDir dir_;
    std::ostringstream console_;
};

// A.java gives three kept lines, one comment and one blank; sub/b.py gives one comment and one
// kept line. That makes the 4, 2 and 1 of the totals, and 4 falls short of the default 3000, hence
// the closing warning.
TEST_F(ProjectRun, ExportsTheKeptLinesInDiscoveryOrderAndReports) {
    write("A.java", "class A {\n  // note\n\n  int x;\n}");
    write("sub/b.py", "# c\nx = 1\n");
    Project project({.request = {.project_root = root()}}, console_);
    project.run();

    const std::string a = root() + "/A.java", b = root() + "/sub/b.py";
    EXPECT_THAT(report(), ElementsAre("I'm going to extract 3000.0 lines from " + root() + ".",
                                      "The extraction is done.", "Here's the summary:",
                                      "Files that contributed to the output:", a + " : 3 lines",
                                      b + " : 1 lines",
                                      "Code was extracted in: " + root() + "/code.docx",
                                      "Total extracted: 4 lines", "Total skipped comments: 2 lines",
                                      "Total skipped blank lines: 1 lines",
                                      "Warning!! Not enough source code to extract 3000.0 lines!"));
    // One run per kept line; the last file's end closes the paragraph without a line break.
    EXPECT_THAT(testing::code_runs(root() + "/code.docx"),
                ElementsAre("class A {\n", "  int x;\n", "}", "x = 1"));
    EXPECT_EQ(project.totals().lines_extracted, 4);
}

// The second kept line, "b", meets the limit of 2 exactly. The blank line and the comment after it
// stay out of the totals, and no shortfall is reported.
TEST_F(ProjectRun, LimitMetAtTheLastKeptLineOfAFileOpensNoFurtherFile) {
    write("A.java", "a\nb\n\n// not counted\n");
    write("sub/bad.c", "\xFF\n");  // would fail the run if it were read
    Project project({.request = {.project_root = root()}, .lines_to_extract = 2}, console_);
    project.run();
    EXPECT_THAT(testing::code_runs(root() + "/code.docx"), ElementsAre("a\n", "b"));
    EXPECT_EQ(project.totals().lines_skipped_blank + project.totals().lines_skipped_comments, 0);
    EXPECT_THAT(console_.str(), Not(HasSubstr("Warning!!")));
}

// The byte C0 can't occur in valid UTF-8. It stands on the second line, after a valid first one,
// so the error has to name the file and the line where decoding fails, not merely the file.
TEST_F(ProjectRun, UndecodableFileBeforeTheLimitFailsAndWritesNothing) {
    write("a.c", "ok\n\xC0\xAF\n");
    // The text sits at the default output path, so finding it unchanged afterwards proves that the
    // failed run neither replaced nor truncated what was there.
    write("code.docx", "previous document");
    Project project({.request = {.project_root = root()}}, console_);
    try {
        project.run();
        FAIL() << "the run did not fail";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(root() + "/a.c"));
        EXPECT_THAT(error.what(), HasSubstr("line 2"));
    }
    EXPECT_EQ(testing::read_file(root() + "/code.docx"), "previous document");
    // Only the plan line has been printed: the failure comes before "The extraction is done." and
    // the summary.
    EXPECT_THAT(report(), ElementsAre("I'm going to extract 3000.0 lines from " + root() + "."));
}

// A limit of zero or less is not "export nothing": the first kept line still goes out, and the run
// then stops. Of "1", "2" and "3" only "1" reaches the document.
TEST_F(ProjectRun, LimitsOfZeroOrLessExportOneLineAndEndAfterTheFirstFile) {
    for (const double limit : {0.0, -5.0}) {
        // Each limit gets its own folder and console, so a document left by the first pass can't
        // satisfy the checks of the second.
        testing::TempDir dir;
        dir.write("a.c", "1\n2\n");
        dir.write("sub/b.c", "3\n");
        std::ostringstream console;
        Project project(
            {.request = {.project_root = dir.path(), .echo = false}, .lines_to_extract = limit},
            console);
        project.run();
        EXPECT_THAT(testing::code_runs(dir.at("code.docx")), ElementsAre("1")) << limit;
        // With echo off the console would still show a shortfall warning, so an empty console also
        // proves that the limit counts as met.
        EXPECT_EQ(console.str(), "") << limit;
    }
}

// The counterpart to the test above: the first file holds one comment and one blank line but
// nothing to keep. The run ends with that file all the same, so the "3" of sub/b.c is not
// exported, and zero lines against a limit of zero is no shortfall.
TEST_F(ProjectRun, LimitOfZeroWithAFirstFileWithoutKeptLinesExportsNothing) {
    write("A.java", "// only\n\n");
    write("sub/b.c", "3\n");
    Project project({.request = {.project_root = root()}, .lines_to_extract = 0}, console_);
    project.run();
    EXPECT_THAT(testing::code_runs(root() + "/code.docx"), IsEmpty());
    EXPECT_EQ(project.totals().lines_skipped_comments, 1);
    EXPECT_EQ(project.totals().lines_skipped_blank, 1);
    EXPECT_THAT(console_.str(), Not(HasSubstr("Warning!!")));
}

// Two lines are below 2.5 and three are not, so three are exported. No count reaches infinity, and
// comparisons that order a number against NaN are false, so both of those limits take all four
// lines and end in the warning.
TEST_F(ProjectRun, FractionalAndInfiniteLimits) {
    write("a.c", "1\n2\n3\n4\n");
    const struct {
        double limit;
        std::size_t runs;
        const char* warning = "";  // empty when the limit is met
    } cases[] = {
        {.limit = 2.5, .runs = 3},
        {.limit = std::numeric_limits<double>::infinity(),
         .runs = 4,
         .warning = "Warning!! Not enough source code to extract inf lines!"},
        {.limit = std::numeric_limits<double>::quiet_NaN(),
         .runs = 4,
         .warning = "Warning!! Not enough source code to extract nan lines!"},
    };
    for (const auto& c : cases) {
        std::ostringstream console;
        Project project(
            {.request = {.project_root = root(), .echo = false}, .lines_to_extract = c.limit},
            console);
        project.run();
        EXPECT_EQ(testing::code_runs(root() + "/code.docx").size(), c.runs) << c.limit;
        // Echo is off, so the warning and its line feed are all the console may hold. The
        // dereference looks at the first character: an empty string means that nothing at all is
        // expected.
        EXPECT_EQ(console.str(), *c.warning ? std::string(c.warning) + "\n" : "") << c.limit;
    }
}

// The settings leave the limit at its default and the configuration file asks for 10. The source
// has 20 lines, so exactly 10 runs show that the configured value cut the export short.
TEST_F(ProjectRun, ConfiguredLimitReplacesTheCallersAndIsPrintedFirst) {
    write(".velloran.json", R"({"filters": [".c"], "lines_to_extract": 10})");
    std::string body;
    for (int i = 0; i < 20; ++i) body += std::to_string(i) + ";\n";
    write("a.c", body);
    Project project({.request = {.project_root = root()}}, console_);
    project.run();
    const auto lines = report();
    // An ASSERT, not an EXPECT, because the next checks index the first two lines and would read
    // past the end of a shorter report.
    ASSERT_GE(lines.size(), 2u);
    // The configuration is printed in its own notation, not as the file's text: single quotes, and
    // the limit as 10, whereas the plan line shows 10.0.
    EXPECT_EQ(lines[0], "{'filters': ['.c'], 'lines_to_extract': 10}");
    EXPECT_EQ(lines[1], "I'm going to extract 10.0 lines from " + root() + ".");
    EXPECT_EQ(testing::code_runs(root() + "/code.docx").size(), 10u);
}

// Finding no sources is not an error: the document is still saved, with its header filled in but
// without code runs. The header joins name and version with a space and sets the page field after
// a tab.
TEST_F(ProjectRun, EmptyProjectSavesTheTemplateAndWarns) {
    Project project(
        {.request = {.project_root = root(), .software_name = "名称", .software_version = "V1.0"},
         .header = {.enabled_header = true, .enabled_page_number = true}},
        console_);
    project.run();
    EXPECT_THAT(testing::code_runs(root() + "/code.docx"), IsEmpty());
    EXPECT_EQ(testing::header_text(root() + "/code.docx"), "名称 V1.0\t{PAGE}");
    // The wildcard stands for the plan line. ElementsAre also fixes the number of lines, so no
    // file may be listed between the "Files that contributed" heading and the output path.
    EXPECT_THAT(
        report(),
        ElementsAre(::testing::_, "The extraction is done.",
                    "Here's the summary:", "Files that contributed to the output:",
                    ::testing::StartsWith("Code was extracted in: "), "Total extracted: 0 lines",
                    "Total skipped comments: 0 lines", "Total skipped blank lines: 0 lines",
                    "Warning!! Not enough source code to extract 3000.0 lines!"));
}

// The page number depends on the header being enabled. With enabled_header left unset, neither the
// page field nor the given name and version may appear.
TEST_F(ProjectRun, PageNumberWithoutTheHeaderLeavesTheTemplateHeaderAlone) {
    write("a.c", "x\n");
    Project project({.request = {.project_root = root(),
                                 .software_name = "name",
                                 .software_version = "1.0",
                                 .echo = false},
                     .header = {.enabled_page_number = true}},
                    console_);
    project.run();
    EXPECT_EQ(testing::header_text(root() + "/code.docx"), "");
}

// Dockerfile.dev is discovered, which is why files() holds two entries, yet it gives no lines and
// is not named in the report. Only sub/Dockerfile contributes.
TEST_F(ProjectRun, FilesWithoutAProcessorAddNothing) {
    write("Dockerfile.dev", "FROM x\n");
    write("sub/Dockerfile", "FROM y\n");
    Project project({.request = {.project_root = root()}}, console_);
    project.run();
    EXPECT_THAT(testing::code_runs(root() + "/code.docx"), ElementsAre("FROM y"));
    EXPECT_THAT(console_.str(), Not(HasSubstr("Dockerfile.dev")));
    EXPECT_EQ(project.files().size(), 2u);
}

// A walk of a folder that is not there would find nothing, and the run would write an empty
// document and call it a shortfall; it fails instead, before the plan line and the document.
TEST_F(ProjectRun, MissingOrFileSourceFolderFailsBeforeAnythingIsWritten) {
    write("notes.txt", "x\n");
    // Only the configuration file is written to with-root, so its src is missing; in root-is-file,
    // src is written as a plain file. Together with the two project folder cases this covers "does
    // not exist" and "is not a folder" for both settings.
    write("with-root/.velloran.json", R"({"source_root": "src"})");
    write("root-is-file/.velloran.json", R"({"source_root": "src"})");
    write("root-is-file/src", "x\n");
    const struct {
        const char* name;
        std::string project;
        std::string message;
    } cases[] = {
        {"project folder missing", root() + "/missing",
         "the project folder \"" + root() + "/missing\" does not exist"},
        {"project folder is a file", root() + "/notes.txt",
         "the project folder \"" + root() + "/notes.txt\" is not a folder"},
        {"source_root missing", root() + "/with-root",
         "\"source_root\" of the configuration file \"" + root() +
             "/with-root/.velloran.json\" names \"" + root() +
             "/with-root/src\", which does not exist"},
        {"source_root is a file", root() + "/root-is-file",
         "\"source_root\" of the configuration file \"" + root() +
             "/root-is-file/.velloran.json\" names \"" + root() +
             "/root-is-file/src\", which is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream console;
        // The output goes to root(), a folder that does exist, so a missing out.docx can't be put
        // down to a missing output folder.
        Project project(
            {.request = {.project_root = c.project, .output_file = root() + "/out.docx"}}, console);
        try {
            project.run();
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << "the run did not fail";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_THAT(console.str(), Not(HasSubstr("I'm going to extract")));
        EXPECT_FALSE(fs::exists(root() + "/out.docx"));
    }
}

// A relative output file is taken from the project folder, as the full path in the message shows.
// The run does not create the missing folder out, and it fails before it reports the extraction as
// done.
TEST_F(ProjectRun, MissingOutputFolderFailsAndWritesNothing) {
    write("a.c", "x\n");
    Project project({.request = {.project_root = root(), .output_file = "out/x.docx"}}, console_);
    try {
        project.run();
        FAIL() << "the run did not fail";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(root() + "/out/x.docx"));
    }
    EXPECT_FALSE(fs::exists(root() + "/out"));
    EXPECT_THAT(console_.str(), Not(HasSubstr("The extraction is done.")));
}

// Header settings are given as well, to show that they do not bring a document about when output
// is off. Lines are still counted and the summary is still printed, with a note in place of the
// path.
TEST_F(ProjectRun, OutputOffCountsAndReportsButWritesNothing) {
    write("a.c", "1\n2\n");
    Project project({.request = {.project_root = root(),
                                 .software_name = "n",
                                 .software_version = "v",
                                 .output = false},
                     .header = {.enabled_header = true, .enabled_page_number = true}},
                    console_);
    // Asked before run(): the absence of an output path is settled by the settings, not by the
    // outcome.
    EXPECT_FALSE(project.output_path());
    project.run();
    EXPECT_FALSE(fs::exists(root() + "/code.docx"));
    EXPECT_EQ(project.totals().lines_extracted, 2);
    EXPECT_THAT(console_.str(),
                HasSubstr("\nCode was extracted in: (no document written: output is off)\n"));
}

// Turning echo off silences the plan line and the summary. The configuration, the ignored paths
// and the shortfall warning still come through.
TEST_F(ProjectRun, EchoOffPrintsOnlyTheConfigurationAndTheWarning) {
    write(".velloran.json", R"({"ignore": []})");
    Project project({.request = {.project_root = root(), .echo = false}}, console_);
    project.run();
    EXPECT_THAT(report(), ElementsAre("{'ignore': []}", "Paths to be ignored:  []",
                                      "Warning!! Not enough source code to extract 3000.0 lines!"));
}

// The old content is no document at all, so code_runs can find "new" only if the whole file was
// replaced.
TEST_F(ProjectRun, ExistingDocumentIsReplacedWhole) {
    write("a.c", "new\n");
    write("code.docx", std::string(100000, 'x'));
    Project project({.request = {.project_root = root(), .echo = false}}, console_);
    project.run();
    EXPECT_THAT(testing::code_runs(root() + "/code.docx"), ElementsAre("new"));
}

}  // namespace
}  // namespace velloran
