// The built velloran-cli run on real project folders, its report and document read back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/cli_program.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"
#include "testing/read_back.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// "{root}" in a text stands for the project folder.
std::string with_root(std::string text, const std::string& root) {
    // Each search starts again from the front, so the root itself must not contain "{root}" or the
    // loop would never end. An empty root simply deletes the placeholder.
    for (auto at = text.find("{root}"); at != std::string::npos; at = text.find("{root}")) {
        text.replace(at, 6, root);
    }
    return text;
}

// The program path goes first, as argv[0], and is not searched for the placeholder; only the
// arguments are.
testing::ProgramResult run_cli(std::vector<std::string> arguments, const std::string& root) {
    std::vector<std::string> argv{testing::cli_program()};
    for (auto& argument : arguments) argv.push_back(with_root(argument, root));
    return testing::run_program(argv);
}

// One run of the program and what it must leave behind. The defaults describe a successful run
// that prints nothing and writes no document, so a row names just what differs. Designated
// initialisers must follow the order of these fields, so moving a field means reordering the rows.
struct Scenario {
    std::string name;
    std::map<std::string, std::string> files{};  // relative path -> content
    std::vector<std::string> arguments;
    int exit_code = 0;
    std::vector<std::string> out{};  // standard output, line by line
    // Compared with the whole of standard error, so a row that leaves it empty also demands that
    // no warning is printed.
    std::string err{};
    std::string document{};  // relative to the project folder; empty: none expected
    // Written with their line ends, as the source has them; the test takes the last one off before
    // it compares.
    std::vector<std::string> runs{};
};

const std::vector<std::string> summary_head = {"The extraction is done.", "Here's the summary:",
                                               "Files that contributed to the output:"};

// Builds the expected output in printing order: the lines before the extraction, the fixed summary
// head, one line per contributing file, then the totals. The head is taken by value because the
// rest is appended to it.
std::vector<std::string> report(std::vector<std::string> head,
                                const std::vector<std::string>& contributions,
                                std::vector<std::string> tail) {
    head.insert(head.end(), summary_head.begin(), summary_head.end());
    head.insert(head.end(), contributions.begin(), contributions.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The word is "lines" even for a count of 1, as the program prints it.
std::vector<std::string> totals(const std::string& where, int extracted, int comments, int blank) {
    return {"Code was extracted in: " + where, "Total extracted: " + std::to_string(extracted) + " lines",
            "Total skipped comments: " + std::to_string(comments) + " lines",
            "Total skipped blank lines: " + std::to_string(blank) + " lines"};
}

// Lets a row append the shortfall warning to its totals. Both operands are standard types, so the
// operator is found only by code in this namespace, not through its arguments.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The placeholder stays in the text until the test knows its temporary folder. The limit is
// printed with a decimal, so 3000 shows as 3000.0.
const std::string plan_3000 = "I'm going to extract 3000.0 lines from {root}.";
const std::string shortfall_3000 = "Warning!! Not enough source code to extract 3000.0 lines!";

std::vector<Scenario> scenarios() {
    return {
        {.name = "two contributing files and a shortfall",
         .files = {{"Main.java", "class Main {\n\n  // c\n  int x;\n}\n"},
                   {"lib/util.py", "# c\nx = 1\n"}},
         .arguments = {"{root}"},
         .out = report({plan_3000}, {"{root}/Main.java : 3 lines", "{root}/lib/util.py : 1 lines"},
                       totals("{root}/code.docx", 4, 2, 1) +
                           std::vector<std::string>{shortfall_3000}),
         .document = "code.docx",
         .runs = {"class Main {\n", "  int x;\n", "}\n", "x = 1\n"}},
        {.name = "configured limit replaces the caller's",
         .files = {{".velloran.json", R"({"lines_to_extract": "2", "filters": [".c"]})"},
                   {"a.c", "1\n2\n3\n"}},
         .arguments = {"{root}", "-n", "3000"},
         .out = report({"{'lines_to_extract': '2', 'filters': ['.c']}",
                        "I'm going to extract 2.0 lines from {root}."},
                       {"{root}/a.c : 2 lines"}, totals("{root}/code.docx", 2, 0, 0)),
         .document = "code.docx",
         .runs = {"1\n", "2\n"}},
        {.name = "limit met at a file's last kept line: the undecodable next file is never opened",
         .files = {{"a.cpp", "1\n2\n// c\n"}, {"z/bad.cpp", "\xFF\n"}},
         .arguments = {"{root}", "-n", "2"},
         .out = report({"I'm going to extract 2.0 lines from {root}."}, {"{root}/a.cpp : 2 lines"},
                       totals("{root}/code.docx", 2, 0, 0)),
         .document = "code.docx",
         .runs = {"1\n", "2\n"}},
        {.name = "the undecodable file before the limit fails the run",
         .files = {{"a.cpp", "1\n"}, {"z/bad.cpp", "\xFF\n"}},
         .arguments = {"{root}"},
         .exit_code = 1,
         .out = {plan_3000},
         .err = "velloran-cli: error: source file \"{root}/z/bad.cpp\" is not valid UTF-8 text: "
                "byte that never occurs in UTF-8 at line 1, byte offset 0\n"},
        {.name = "empty project",
         .arguments = {"{root}", "-o", "empty.docx"},
         .out = report({plan_3000}, {},
                       totals("{root}/empty.docx", 0, 0, 0) +
                           std::vector<std::string>{shortfall_3000}),
         .document = "empty.docx"},
        {.name = "missing project folder, relative output",
         .arguments = {"{root}/missing"},
         .exit_code = 1,
         .err = "velloran-cli: error: the project folder \"{root}/missing\" does not exist\n"},
        {.name = "missing project folder, absolute output",
         .arguments = {"{root}/missing", "-q", "-o", "{root}/abs.docx"},
         .exit_code = 1,
         .err = "velloran-cli: error: the project folder \"{root}/missing\" does not exist\n"},
        {.name = "missing output folder",
         .files = {{"a.c", "x\n"}},
         .arguments = {"{root}", "-q", "-o", "out/x.docx"},
         .exit_code = 1,
         .err = "velloran-cli: error: cannot save \"{root}/out/x.docx\": the folder "
                "\"{root}/out\" does not exist\n"},
        {.name = "dry run",
         .files = {{"a.c", "x\n"}},
         .arguments = {"{root}", "--dry-run", "-n", "1"},
         .out = report({"I'm going to extract 1.0 lines from {root}."}, {"{root}/a.c : 1 lines"},
                       totals("(no document written: output is off)", 1, 0, 0))},
        {.name = "full-width digit as the limit",
         .files = {{"a.c", "1\n2\n3\n"}},
         .arguments = {"{root}", "-q", "-n", "\xEF\xBC\x92"},
         .document = "code.docx",
         .runs = {"1\n", "2\n"}},
        {.name = "limit that is not a whole number",
         .arguments = {"{root}", "-n", "2.5"},
         .exit_code = 2,
         .err = "velloran-cli: error: --lines must be a whole number, not '2.5'\n"},
    };
}

TEST(Cli, Scenarios) {
    for (const auto& s : scenarios()) {
        // A new folder for each scenario keeps a document left by one from satisfying or failing
        // the next.
        const testing::TempDir dir;
        const std::string root = dir.path();
        for (const auto& [path, content] : s.files) dir.write(path, content);
        const auto result = run_cli(s.arguments, root);
        // Expectations rather than assertions, so that one failing scenario does not hide the
        // results of those after it.
        EXPECT_EQ(result.exit_code, s.exit_code) << s.name << "\n" << result.err;
        std::vector<std::string> expected_out;
        // The expected lines get the real folder here, just as the arguments did in run_cli.
        for (const auto& line : s.out) expected_out.push_back(with_root(line, root));
        std::vector<std::string> out;
        std::istringstream lines(result.out);
        // Splitting into lines makes a mismatch easy to read, but a missing line end after the
        // last line goes unnoticed.
        for (std::string line; std::getline(lines, line);) out.push_back(line);
        EXPECT_THAT(out, ElementsAreArray(expected_out)) << s.name;
        EXPECT_EQ(result.err, with_root(s.err, root)) << s.name;
        if (s.document.empty()) {
            // Looks for any .docx rather than the default name, so a document saved under another
            // name is caught too. Only the top of the project folder is searched.
            for (const auto& entry : fs::directory_iterator(dir.path())) {
                EXPECT_NE(entry.path().extension(), ".docx") << s.name << ": " << entry.path();
            }
            // There is no document to read back, and code_runs would throw on a missing file.
            continue;
        }
        // The run drops the paragraph's final line break: it would only add an empty line.
        auto runs = s.runs;
        // Expected runs "1\n", "2\n" become "1\n", "2". The empty project has no runs, so the
        // emptiness check must come before back().
        if (!runs.empty() && runs.back().ends_with('\n')) runs.back().pop_back();
        EXPECT_THAT(testing::code_runs(dir.at(s.document)), ElementsAreArray(runs)) << s.name;
    }
}

TEST(Cli, HeaderOptionsTurnTheHeaderOn) {
    const testing::TempDir dir;
    dir.write("a.c", "x\n");
    const std::string root = dir.path();
    // An assertion, since the header can be read only from a document that was written.
    ASSERT_EQ(run_cli({root, "-q", "--header", "--name", "代码工具", "--software-version", "V2.1",
                       "--page-number"}, root).exit_code, 0);
    EXPECT_EQ(testing::header_text(dir.at("code.docx")), "代码工具 V2.1\t{PAGE}");
    // The second run leaves out --header and still expects one: the name and page number are
    // enough. Without a version no blank follows the name, so the text is "n", a tab and the page
    // field.
    ASSERT_EQ(run_cli({root, "-q", "--name", "n", "--page-number", "-o", "plain.docx"}, root).exit_code, 0);
    EXPECT_EQ(testing::header_text(dir.at("plain.docx")), "n\t{PAGE}");
}

// 3000 lines that all end with a line end fill exactly 60 pages: the run drops the code
// paragraph's final line break, which would otherwise open a 61st page holding only the header.
TEST(Cli, DefaultRunFillsSixtyPagesInLibreOffice) {
    const testing::TempDir dir;
    std::string source;
    // 3600 lines exceed the default limit of 3000, so the limit ends the extraction rather than
    // the source running out. At 50 lines a page, 3000 lines make 60 pages. Numbering the lines
    // lets the last page show where the extraction stopped.
    for (int i = 1; i <= 3600; ++i) source += "int line_" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    dir.write("src/main.c", source);
    const std::string root = dir.path();
    ASSERT_EQ(run_cli({root, "-q", "--header", "--name", "软件", "--software-version", "V1.0",
                       "--page-number"}, root).exit_code, 0);
    // A profile inside the temporary folder keeps the conversion apart from the user's own
    // LibreOffice settings and from an instance already running.
    const auto converted = testing::run_program(
        {"soffice", "-env:UserInstallation=file://" + dir.at("profile"), "--headless",
         "--convert-to", "pdf", "--outdir", root, dir.at("code.docx")});
    ASSERT_EQ(converted.exit_code, 0) << converted.err;
    const auto info = testing::run_program({"pdfinfo", dir.at("code.pdf")});
    // The line end in the pattern keeps a count such as 600 from matching.
    EXPECT_THAT(info.out, ::testing::ContainsRegex("Pages: +60\n"));
    const auto last_page = testing::run_program({"pdftotext", "-f", "60", "-l", "60", "-layout",
                                                 dir.at("code.pdf"), "-"});
    EXPECT_THAT(last_page.out, HasSubstr("int line_3000 = 3000;"));
}

TEST(Cli, UsageErrorsExitWithTwo) {
    // The calls lack a folder, give two folders, use an unknown option and leave -n without its
    // value.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"a", "b"}, {"--no-such-option", "x"}, {"x", "-n"}}) {
        // No argument here holds the placeholder, so the root can be empty.
        const auto result = run_cli(arguments, "");
        EXPECT_EQ(result.exit_code, 2) << ::testing::PrintToString(arguments);
        // The complaint must go to standard error alone, so that redirected output never holds it.
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
}

TEST(Cli, HelpAndVersion) {
    const auto version = run_cli({"--version"}, "");
    EXPECT_EQ(version.exit_code, 0);
    // The version macro must expand to a string literal, since it is joined to its neighbours at
    // compile time.
    EXPECT_EQ(version.out, "velloran-cli " VELLORAN_PROJECT_VERSION "\n");
    const auto help = run_cli({"--help"}, "");
    EXPECT_EQ(help.exit_code, 0);
    // Checks only that each option is mentioned, which leaves the wording and layout of the help
    // free to change.
    for (const char* option : {"--lines", "--output", "--header", "--name", "--software-version",
                               "--page-number", "--dry-run", "--quiet"}) {
        EXPECT_THAT(help.out, HasSubstr(option));
    }
}

}  // namespace
}  // namespace velloran
