// velloran-cli --exhibit writing PDFs: -o with a .pdf name instead of the .docx, --pdf beside
// it, both from the same pages; what it reports, and dry runs and failures that write nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/pdf_text.hpp"
#include "support/cli_program.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

using testing::run_velloran_cli;

std::vector<std::string> exhibit_arguments(const testing::TempDir& dir) {
    return {dir.path().string(), "--exhibit", "--name", "示例软件", "--software-version", "V1.0"};
}

void write_project(const testing::TempDir& dir) {
    dir.write("main.c", "int main() {\n    puts(\"日文人大\");\n    return 0;\n}\n");
}

const std::vector<std::string> page_one{"示例软件V1.01", "intmain(){", "puts(\"日文人大\");",
                                        "return0;", "}"};

TEST(ExhibitPdfCli, AnOutputNamedPdfWritesAPdfInsteadOfTheDocument) {
    const struct {
        const char* name;
        std::string output;
    } cases[] = {
        {.name = "lower case", .output = "exhibit.pdf"},
        {.name = "upper case", .output = "EXHIBIT.PDF"},
        {.name = "mixed case", .output = "out/Exhibit.Pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::TempDir dir;
        write_project(dir);
        if (c.output.starts_with("out/")) dir.make_dir("out");
        auto arguments = exhibit_arguments(dir);
        arguments.insert(arguments.end(), {"-o", c.output});
        const auto result = run_velloran_cli(arguments);
        ASSERT_EQ(result.exit_code, 0) << result.err;
        const std::string pdf = dir.at(c.output);
        EXPECT_THAT(result.out, HasSubstr("Code was extracted in: " + pdf + "\n"));
        EXPECT_EQ(testing::pdf_page_lines(pdf, 1), page_one);
        EXPECT_FALSE(fs::exists(dir.at("code.docx")));
    }
}

TEST(ExhibitPdfCli, PdfBesideTheDocumentHoldsTheSamePages) {
    const testing::TempDir dir;
    write_project(dir);
    auto arguments = exhibit_arguments(dir);
    arguments.insert(arguments.end(), {"-o", "exhibit.docx", "--pdf", "exhibit-upload.pdf"});
    const auto result = run_velloran_cli(arguments);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("PDF written to: " + dir.at("exhibit-upload.pdf") + "\n"));
    EXPECT_TRUE(fs::exists(dir.at("exhibit.docx")));
    EXPECT_EQ(testing::pdf_page_lines(dir.at("exhibit-upload.pdf"), 1), page_one);
    EXPECT_EQ(testing::pdf_info_field(dir.at("exhibit-upload.pdf"), "Title"), "示例软件 V1.0");
}

TEST(ExhibitPdfCli, ACharacterNoFontHasIsNamedAsAWarning) {
    const testing::TempDir dir;
    dir.write("main.c", "puts(\"\U000F0000\");\n");
    auto arguments = exhibit_arguments(dir);
    arguments.insert(arguments.end(), {"-o", "exhibit.pdf"});
    const auto result = run_velloran_cli(arguments);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "velloran-cli: warning: \"" + dir.at("exhibit.pdf") +
                              "\" has no font for U+F0000 \U000F0000: it is drawn as a question "
                              "mark in a box\n");
    EXPECT_EQ(testing::pdf_page_lines(dir.at("exhibit.pdf"), 1).at(1), "puts(\"\uFFFD\");");
}

TEST(ExhibitPdfCli, DryRunsAndFailuresWriteNothing) {
    const testing::TempDir dir;
    write_project(dir);
    dir.write("exhibit.pdf", "the old file");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int exit_code;
        std::string err;
    } cases[] = {
        {.name = "a dry run",
         .arguments = {"--dry-run", "-o", "exhibit.pdf", "--pdf", "x.pdf"},
         .exit_code = 0,
         .err = ""},
        {.name = "a document that cannot be saved",
         .arguments = {"-o", "no/such/code.docx", "--pdf", "exhibit.pdf"},
         .exit_code = 1,
         .err = "no/such/code.docx"},
        {.name = "a PDF in a missing folder",
         .arguments = {"-o", "exhibit.pdf", "--pdf", "no/such/x.pdf"},
         .exit_code = 1,
         .err = "no/such/x.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = exhibit_arguments(dir);
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = run_velloran_cli(arguments);
        EXPECT_EQ(result.exit_code, c.exit_code);
        EXPECT_THAT(result.err, HasSubstr(c.err));
        EXPECT_FALSE(fs::exists(dir.at("x.pdf")));
        EXPECT_FALSE(fs::exists(dir.at("code.docx")));
        EXPECT_EQ(testing::read_file(dir.at("exhibit.pdf")), "the old file");
    }
}

}  // namespace
}  // namespace velloran
