// Each kind of failure from its throw site: the run, the save or the read that fails, the
// kind and values failure_of() finds in what it threw, and the English message the command
// line prints, which stays as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "docx/wordprocessing/document.hpp"
#include "exhibit/exhibit.hpp"
#include "platform/out_of_memory.hpp"
#include "platform/save_error.hpp"
#include "processors/line_reader.hpp"
#include "processors/source_read_error.hpp"
#include "project.hpp"
#include "run_failure.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using Kind = RunFailure::Kind;
using RuleKind = selection::ExclusionRule::Kind;
using testing::TempDir;

// What a row does in its project folder; it is expected to throw.
using Act = std::function<void(const TempDir& dir)>;

struct ExhibitAsked {
    std::string first_file{};
    std::string output{};  // none: nothing is written
    std::vector<std::string> exclude{};
    bool decode = true;
};

Act exhibit_of(ExhibitAsked asked) {
    return [asked](const TempDir& dir) {
        selection::SelectionSettings selection = exhibit::default_selection();
        selection.exclude = asked.exclude;
        selection.detect_encoding = asked.decode;
        std::ostringstream console;
        exhibit::Exhibit exhibit({.request = {.project_root = dir.path().string(),
                                              .software_name = "软件",
                                              .software_version = "V1.0",
                                              .output_file = asked.output,
                                              .output = !asked.output.empty(),
                                              .selection = selection},
                                  .first_file = asked.first_file},
                                 console);
        exhibit.run();
    };
}

// The normal run of the folder `project` below the row's folder.
Act extraction_of(std::string project, std::string output = "code.docx") {
    return [project, output](const TempDir& dir) {
        std::ostringstream console;
        Project run({.request = {.project_root = (dir.path() / project).string(),
                                 .output_file = output}},
                    console);
        run.run();
    };
}

Act thrown(std::function<void()> act) {
    return [act = std::move(act)](const TempDir&) { act(); };
}

struct Row {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    Act act;
    RunFailure expected;
    // Made before the act, beside the files: a folder or a named pipe.
    std::vector<std::string> folders{};
    std::vector<std::string> pipes{};
};

std::string with_root(std::string text, const std::string& root) {
    for (auto at = text.find("{root}"); at != std::string::npos; at = text.find("{root}", at)) {
        text.replace(at, 6, root);
        at += root.size();
    }
    return text;
}

void expect_same(const RunFailure& actual, const RunFailure& expected, const std::string& root) {
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.message, with_root(expected.message, root));
    EXPECT_EQ(actual.path, with_root(expected.path, root));
    EXPECT_EQ(actual.folder, with_root(expected.folder, root));
    EXPECT_EQ(actual.key, expected.key);
    EXPECT_EQ(actual.value, expected.value);
    EXPECT_EQ(actual.line, expected.line);
    EXPECT_EQ(actual.column, expected.column);
    EXPECT_EQ(actual.number, expected.number);
    EXPECT_EQ(actual.reason, expected.reason);
    ASSERT_EQ(actual.file_fault.has_value(), expected.file_fault.has_value());
    if (expected.file_fault) {
        EXPECT_EQ(actual.file_fault->kind(), expected.file_fault->kind());
        EXPECT_EQ(actual.file_fault->error(), expected.file_fault->error());
    }
    ASSERT_EQ(actual.folder_fault.has_value(), expected.folder_fault.has_value());
    if (expected.folder_fault) {
        EXPECT_EQ(actual.folder_fault->kind, expected.folder_fault->kind);
        EXPECT_EQ(actual.folder_fault->error, expected.folder_fault->error);
    }
    EXPECT_EQ(actual.rule, expected.rule);
}

void check_rows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TempDir dir;
        for (const auto& [path, text] : row.files) dir.write(path, text);
        for (const std::string& folder : row.folders) dir.make_dir(folder);
        for (const std::string& pipe : row.pipes) {
            ASSERT_EQ(::mkfifo(dir.at(pipe).c_str(), 0600), 0);
        }
        try {
            row.act(dir);
            ADD_FAILURE() << "nothing was thrown";
        } catch (const std::exception& failure) {
            const RunFailure found = failure_of(failure);
            // The command line prints the message: the failure's own, but for std::bad_alloc's.
            if (dynamic_cast<const std::bad_alloc*>(&failure) == nullptr) {
                EXPECT_EQ(found.message, failure.what());
            }
            expect_same(found, row.expected, dir.path().string());
        }
    }
}

const std::pair<std::string, std::string> main_c{"main.c", "int main(void) { return 0; }\n"};

TEST(RunFailures, SavesNameTheTargetTheFolderAndTheSystemsReason) {
    check_rows({
        {"folder missing", {main_c}, exhibit_of({.output = "no/such/code.docx"}),
         {.kind = Kind::save_folder_missing,
          .path = "{root}/no/such/code.docx",
          .folder = "{root}/no/such",
          .message = "cannot save \"{root}/no/such/code.docx\": the folder \"{root}/no/such\" "
                     "does not exist"}},
        // A file where the folder should be refuses for every user, the superuser too.
        {"folder is a file", {main_c}, exhibit_of({.output = "main.c/code.docx"}),
         {.kind = Kind::save_cannot_create,
          .path = "{root}/main.c/code.docx",
          .folder = "{root}/main.c",
          .file_fault = FileFault::from_errno(ENOTDIR),
          .message = "cannot save \"{root}/main.c/code.docx\": cannot create a file in "
                     "\"{root}/main.c\": Not a directory"}},
        {"target is a folder", {main_c}, exhibit_of({.output = "out"}),
         {.kind = Kind::save_cannot_write,
          .path = "{root}/out",
          .file_fault = FileFault::folder(),
          .message = "cannot save \"{root}/out\": it is a folder"},
         {"out"}},
        {"target is a named pipe", {main_c}, extraction_of("", "pipe.docx"),
         {.kind = Kind::save_cannot_write,
          .path = "{root}/pipe.docx",
          .file_fault = FileFault::not_regular_file(),
          .message = "cannot save \"{root}/pipe.docx\": it is not a regular file"},
         {},
         {"pipe.docx"}},
        {"no free temporary name",
         {},
         thrown([] { throw SaveError::no_free_name("/p/code.docx", "/p"); }),
         {.kind = Kind::save_no_free_name,
          .path = "/p/code.docx",
          .folder = "/p",
          .message = "cannot save \"/p/code.docx\": cannot find a free temporary name in \"/p\""}},
        {"written to a full disk",
         {},
         thrown([] {
             throw SaveError::cannot_write("/p/code.docx", FileFault::from_errno(ENOSPC));
         }),
         {.kind = Kind::save_cannot_write,
          .path = "/p/code.docx",
          .file_fault = FileFault::from_errno(ENOSPC),
          .message = "cannot save \"/p/code.docx\": No space left on device"}},
    });
}

TEST(RunFailures, SourceFilesNameTheFileAndWhereTheirTextIsWrong) {
    check_rows({
        {"not UTF-8 in the normal run", {{"a.c", "int a;\nint \xff;\n"}}, extraction_of(""),
         {.kind = Kind::source_not_utf8,
          .path = "{root}/a.c",
          .line = 2,
          .column = 11,
          .reason = "byte that never occurs in UTF-8",
          .message = "source file \"{root}/a.c\" is not valid UTF-8 text: byte that never "
                     "occurs in UTF-8 at line 2, byte offset 11"}},
        {"not UTF-8 in an exhibit that reads UTF-8 only",
         {main_c, {"b.c", "int \xff;\n"}},
         exhibit_of({.decode = false}),
         {.kind = Kind::source_not_utf8,
          .path = "{root}/b.c",
          .line = 1,
          .column = 4,
          .reason = "byte that never occurs in UTF-8",
          .message = "source file \"{root}/b.c\" is not valid UTF-8 text: byte that never "
                     "occurs in UTF-8 at line 1, byte offset 4"}},
        {"missing when it is opened",
         {},
         [](const TempDir& dir) { LineReader(dir.at("gone.c")).next_line(); },
         {.kind = Kind::source_cannot_open,
          .path = "{root}/gone.c",
          .file_fault = FileFault::from_errno(ENOENT),
          .message = "cannot open source file \"{root}/gone.c\": No such file or directory"}},
        {"a named pipe where a file was",
         {},
         [](const TempDir& dir) { LineReader(dir.at("pipe.c")).next_line(); },
         {.kind = Kind::source_cannot_open,
          .path = "{root}/pipe.c",
          .file_fault = FileFault::not_regular_file(),
          .message = "cannot open source file \"{root}/pipe.c\": it is not a regular file"},
         {},
         {"pipe.c"}},
        {"changed while the exhibit was made",
         {},
         thrown([] { throw SourceReadError::changed_while_read("/p/big.c"); }),
         {.kind = Kind::source_changed,
          .path = "/p/big.c",
          .message = "cannot read source file \"/p/big.c\": it changed while the exhibit was "
                     "being made"}},
    });
}

TEST(RunFailures, ConfigurationFilesNameTheFileAndWhatIsWrongThere) {
    using Files = std::vector<std::pair<std::string, std::string>>;
    const auto config = [](std::string text) {
        return Files{main_c, {".velloran.json", std::move(text)}};
    };
    const std::string file = "configuration file \"{root}/.velloran.json\"";
    check_rows({
        {"a folder", {main_c}, extraction_of(""),
         {.kind = Kind::config_cannot_read,
          .path = "{root}/.velloran.json",
          .file_fault = FileFault::folder(),
          .message = "cannot read " + file + ": it is a folder"},
         {".velloran.json"}},
        {"not UTF-8", config("{\"ignore\": [\"\xff\"]}"), extraction_of(""),
         {.kind = Kind::config_not_utf8,
          .path = "{root}/.velloran.json",
          .line = 1,
          .column = 14,
          .reason = "byte that never occurs in UTF-8",
          .message = file + " is not UTF-8 text: byte that never occurs in UTF-8 at line 1, "
                            "column 14"}},
        {"not JSON", config("{\"ignore\": ["), extraction_of(""),
         {.kind = Kind::config_not_json,
          .path = "{root}/.velloran.json",
          .line = 1,
          .column = 13,
          .reason = "syntax error while parsing value - unexpected end of input; expected '[', "
                    "'{', or a literal",
          .message = file + " is not valid JSON: at line 1, column 13, syntax error while "
                            "parsing value - unexpected end of input; expected '[', '{', or a "
                            "literal"}},
        {"number too large", config("{\"lines_to_extract\": 1e400}"), extraction_of(""),
         {.kind = Kind::config_number_too_large,
          .path = "{root}/.velloran.json",
          .value = "1e400",
          .message = file + " is not usable JSON: the number 1e400 is too large to be read"}},
        {"nested too deep",
         config("{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}"),
         extraction_of(""),
         {.kind = Kind::config_nested_too_deep,
          .path = "{root}/.velloran.json",
          .line = 1,
          .column = 106,
          .number = 100,
          .message = file + " nests arrays and objects more than 100 levels deep, at line 1, "
                            "column 106; settings need two levels"}},
        {"not an object", config("[1, 2]"), extraction_of(""),
         {.kind = Kind::config_not_an_object,
          .path = "{root}/.velloran.json",
          .value = "an array",
          .message = file + " must hold a JSON object with the settings in braces, not an array"}},
        {"wrong value", config("{\"lines_to_extract\": \"many\"}"), extraction_of(""),
         {.kind = Kind::config_wrong_value,
          .path = "{root}/.velloran.json",
          .key = "lines_to_extract",
          .value = "the text 'many'",
          .message = "in " + file + ", \"lines_to_extract\" must be a number or a text holding a "
                                    "decimal number, not the text 'many'"}},
        {"wrong entry", config("{\"ignore\": [\"a\", 3]}"), extraction_of(""),
         {.kind = Kind::config_wrong_entry,
          .path = "{root}/.velloran.json",
          .key = "ignore",
          .value = "the number 3",
          .number = 2,
          .message = "in " + file + ", entry 2 of \"ignore\" must be a text naming a path, not "
                                    "the number 3"}},
        {"source folder missing", config("{\"source_root\": \"src\"}"), extraction_of(""),
         {.kind = Kind::config_source_folder,
          .path = "{root}/.velloran.json",
          .folder = "{root}/src",
          .key = "source_root",
          .folder_fault = FolderFault{.kind = FolderFault::Kind::missing},
          .message = "\"source_root\" of the configuration file \"{root}/.velloran.json\" names "
                     "\"{root}/src\", which does not exist"}},
    });
}

TEST(RunFailures, TheProjectFolderAndTheExhibitsOwnRefusals) {
    check_rows({
        {"project folder missing", {}, extraction_of("missing"),
         {.kind = Kind::project_folder,
          .path = "{root}/missing",
          .folder_fault = FolderFault{.kind = FolderFault::Kind::missing},
          .message = "the project folder \"{root}/missing\" does not exist"}},
        {"project folder is a file", {main_c}, extraction_of("main.c"),
         {.kind = Kind::project_folder,
          .path = "{root}/main.c",
          .folder_fault = FolderFault{.kind = FolderFault::Kind::not_a_folder},
          .message = "the project folder \"{root}/main.c\" is not a folder"}},
        {"no source lines", {{"a.py", "# only a comment\n"}, {"notes.txt", "x\n"}}, exhibit_of({}),
         {.kind = Kind::no_source_lines,
          .path = "{root}",
          .message = "no source lines found in \"{root}\""}},
        {"first file missing", {main_c}, exhibit_of({.first_file = "src/app.c"}),
         {.kind = Kind::first_file_missing,
          .path = "src/app.c",
          .message = "cannot put \"src/app.c\" first: there is no such file in the project "
                     "folder"}},
        {"first file in no language known", {main_c, {"notes.txt", "x\n"}},
         exhibit_of({.first_file = "notes.txt"}),
         {.kind = Kind::first_file_not_source,
          .path = "notes.txt",
          .message = "cannot put \"notes.txt\" first: it is not one of the project's source "
                     "files"}},
        {"first file a test", {main_c, {"src/test_app.py", "x = 1\n"}},
         exhibit_of({.first_file = "src/test_app.py"}),
         {.kind = Kind::first_file_left_out,
          .path = "src/test_app.py",
          .rule = selection::ExclusionRule{.kind = RuleKind::test},
          .message = "cannot put \"src/test_app.py\" first: the rule \"test\" left it out; use "
                     "--include-tests or --include-all"}},
        {"first file in a dependency folder", {main_c, {"node_modules/x/index.js", "x();\n"}},
         exhibit_of({.first_file = "./node_modules/x/index.js"}),
         {.kind = Kind::first_file_left_out,
          .path = "./node_modules/x/index.js",
          .folder = "{root}/node_modules",
          .rule = selection::ExclusionRule{.kind = RuleKind::dependency_folder},
          .message = "cannot put \"./node_modules/x/index.js\" first: the rule \"dependency or "
                     "build folder\" left out the folder \"{root}/node_modules\" that holds it; "
                     "use --include-all"}},
        {"first file left out by the user's pattern", {main_c, {"extra.c", "int x;\n"}},
         exhibit_of({.first_file = "extra.c", .exclude = {"extra.c"}}),
         {.kind = Kind::first_file_left_out,
          .path = "extra.c",
          .rule = selection::ExclusionRule{.kind = RuleKind::user_pattern, .pattern = "extra.c"},
          .message = "cannot put \"extra.c\" first: the rule \"--exclude extra.c\" left it out; "
                     "leave that --exclude pattern out"}},
    });
}

TEST(RunFailures, MemoryTheDocumentLayerAndAnythingElse) {
    check_rows({
        {"out of memory on a file",
         {},
         thrown([] {
             try {
                 throw std::bad_alloc();
             } catch (...) {
                 std::rethrow_exception(failure_on_file("/p/big.c"));
             }
         }),
         {.kind = Kind::out_of_memory,
          .path = "/p/big.c",
          .message = "ran out of memory while working on \"/p/big.c\""}},
        {"out of memory with no file known", {}, thrown([] { throw std::bad_alloc(); }),
         {.kind = Kind::out_of_memory, .message = "ran out of memory"}},
        {"a template that is no Word document", {{"template.docx", "not a zip"}},
         [](const TempDir& dir) { docx::Document::open(dir.at("template.docx")); },
         {.kind = Kind::document_failed,
          .message = "\"{root}/template.docx\" is not a Word document: it is not a zip archive "
                     "(Not a zip archive)"}},
        {"anything else", {}, thrown([] { throw std::logic_error("a broken promise"); }),
         {.kind = Kind::other, .message = "a broken promise"}},
    });
}

}  // namespace
}  // namespace velloran
