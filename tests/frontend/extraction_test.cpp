// The run both front ends start from what their user typed, on real project folders: the
// reading of the typed line limit, the outcome, the console and the document.
#include "extraction.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"
#include "testing/read_back.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Status = ExtractionOutcome::Status;
namespace fs = std::filesystem;

// A console that remembers what it held at its last flush.
class FlushRecordingConsole : public std::stringbuf {
public:
    std::string flushed;

protected:
    int sync() override {
        flushed = str();
        return 0;
    }
};

// "{root}" in a text stands for the project folder.
std::string with_root(std::string text, const std::string& root) {
    for (auto at = text.find("{root}"); at != std::string::npos; at = text.find("{root}")) {
        text.replace(at, 6, root);
    }
    return text;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::string three_lines = "int a;\nint b;\nint c;\n";

struct Row {
    const char* name;
    std::map<std::string, std::string> files{};  // relative path -> content
    // The run's settings but for the project root, which is the temporary folder.
    RunSettings settings{};
    const char* typed_limit;  // UTF-8
    Status status = Status::done;
    std::vector<std::string> console{};  // line by line
    std::string failure{};               // a part of the failure's text
    // The code runs of the document at the settings' output path; empty: none written.
    std::vector<std::string> runs{};
};

// GCC 12 warns that a row's optional selection may be used uninitialized as the list is
// copied into the vector; every row's optional is value-initialized, as its type says.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
std::vector<Row> rows() {
    const std::string summary_of_two = "Total extracted: 2 lines";
    return {
        {.name = "whole number limit runs and reports",
         .files = {{"a.c", three_lines}},
         .typed_limit = "2",
         .console = {"I'm going to extract 2.0 lines from {root}.", "The extraction is done.",
                     "Here's the summary:", "Files that contributed to the output:",
                     "{root}/a.c : 2 lines", "Code was extracted in: {root}/code.docx",
                     summary_of_two, "Total skipped comments: 0 lines",
                     "Total skipped blank lines: 0 lines"},
         .runs = {"int a;\n", "int b;"}},
        {.name = "blanks around the limit are dropped, ideographic ones too",
         .files = {{"a.c", three_lines}},
         .settings = {.request = {.echo = false}},
         .typed_limit = "\u3000 2\t\u00a0",
         .runs = {"int a;\n", "int b;"}},
        {.name = "full-width digits with an underscore",
         .files = {{"a.c", three_lines}},
         .settings = {.request = {.echo = false}},
         .typed_limit = "\uff11_\uff10",
         .console = {"Warning!! Not enough source code to extract 10.0 lines!"},
         .runs = {"int a;\n", "int b;\n", "int c;"}},
        {.name = "typed limit replaces the one in the settings",
         .files = {{"a.c", three_lines}},
         .settings = {.request = {.echo = false}, .lines_to_extract = 1},
         .typed_limit = "2",
         .runs = {"int a;\n", "int b;"}},
        {.name = "configured limit still replaces the typed one",
         .files = {{".velloran.json", R"({"lines_to_extract": 1})"}, {"a.c", three_lines}},
         .settings = {.request = {.echo = false}},
         .typed_limit = "2",
         .console = {"{'lines_to_extract': 1}"},
         .runs = {"int a;"}},
        {.name = "the rest of the settings reach the run",
         .files = {{"a.c", three_lines}},
         .settings = {.request = {.output = false}},
         .typed_limit = "2",
         .console = {"I'm going to extract 2.0 lines from {root}.", "The extraction is done.",
                     "Here's the summary:", "Files that contributed to the output:",
                     "{root}/a.c : 2 lines",
                     "Code was extracted in: (no document written: output is off)",
                     summary_of_two, "Total skipped comments: 0 lines",
                     "Total skipped blank lines: 0 lines"}},
        {.name = "empty limit refused",
         .files = {{"a.c", three_lines}},
         .typed_limit = "",
         .status = Status::limit_not_whole_number},
        {.name = "limit of blanks refused",
         .files = {{"a.c", three_lines}},
         .typed_limit = " \u3000 ",
         .status = Status::limit_not_whole_number},
        {.name = "decimal point refused",
         .files = {{"a.c", three_lines}},
         .typed_limit = "2.0",
         .status = Status::limit_not_whole_number},
        {.name = "refused limit is read before the configuration",
         .files = {{".velloran.json", R"({"ignore": [)"}},
         .typed_limit = "abc",
         .status = Status::limit_not_whole_number},
        {.name = "failure while reading the sources returns its text after the plan line",
         .files = {{"a.c", "int a;\n\xff\n"}},
         .typed_limit = "3000",
         .status = Status::failed,
         .console = {"I'm going to extract 3000.0 lines from {root}."},
         .failure = "source file \"{root}/a.c\" is not valid UTF-8 text"},
        {.name = "failure of the configuration returns its text before the plan line",
         .files = {{".velloran.json", R"({"ignore": [)"}, {"a.c", three_lines}},
         .typed_limit = "3000",
         .status = Status::failed,
         .failure = "configuration file \"{root}/.velloran.json\" is not valid JSON"},
        {.name = "failure of the save returns its text",
         .files = {{"a.c", three_lines}},
         .settings = {.request = {.output_file = "no/such/folder/code.docx", .echo = false}},
         .typed_limit = "3000",
         .status = Status::failed,
         .failure = "cannot save \"{root}/no/such/folder/code.docx\""},
    };
}
#pragma GCC diagnostic pop

TEST(FrontEndExtraction, Rows) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const testing::TempDir dir;
        const std::string root = dir.path().string();
        for (const auto& [path, content] : row.files) dir.write(path, content);
        RunSettings settings = row.settings;
        settings.request.project_root = root;
        FlushRecordingConsole buffer;
        std::ostream console(&buffer);

        const ExtractionOutcome outcome =
            run_extraction(settings, row.typed_limit, console);

        EXPECT_EQ(outcome.status, row.status);
        // A front end that checks the limit before the run refuses exactly what it refuses.
        EXPECT_EQ(typed_line_limit(row.typed_limit).has_value(),
                  row.status != Status::limit_not_whole_number);
        std::vector<std::string> expected_console;
        for (const auto& line : row.console) expected_console.push_back(with_root(line, root));
        EXPECT_THAT(lines_of(buffer.str()), ElementsAreArray(expected_console));
        // Whatever the outcome, what the run printed is on its way out.
        EXPECT_EQ(buffer.flushed, buffer.str());
        if (row.failure.empty()) {
            EXPECT_EQ(outcome.failure, "");
        } else {
            EXPECT_THAT(outcome.failure, HasSubstr(with_root(row.failure, root)));
        }
        const fs::path document = fs::path(root) / settings.request.output_file;
        if (row.runs.empty()) {
            EXPECT_FALSE(fs::exists(document)) << document;
        } else {
            EXPECT_THAT(testing::code_runs(document), ElementsAreArray(row.runs));
        }
    }
}

}  // namespace
}  // namespace velloran
