// The template is missing or is no document package. The program finds it in the data
// folder beside itself, so a copy of velloran-cli runs here beside a broken data folder. The
// run names the template (or the folder), writes no document, leaves the earlier one as it
// was and no temporary file behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "faults/fault_scene.hpp"
#include "testing/docx_package.hpp"

namespace velloran::testing {
namespace {

namespace fs = std::filesystem;

TEST(TemplateFaults, ABrokenTemplateFailsTheRunBeforeItStarts) {
    const TempDir install;
    const fs::path program = install.path() / "bin" / "velloran-cli";
    fs::create_directories(program.parent_path());
    fs::copy_file(cli_program(), program);
    const fs::path data = program.parent_path() / "data";
    const std::string template_file = data / "template.docx";
    const std::string real_template = read_file(template_path());
    auto without_main_part = DocxPackage::from_bytes(real_template);
    without_main_part.remove("word/document.xml");
    DocxPackage not_a_document;
    not_a_document.set("hello.txt", "hello");

    const struct {
        const char* name;
        std::function<void()> make_data;  // into an empty install folder but for the program
        std::string named;
        std::string reason;
    } cases[] = {
        {.name = "no data folder", .make_data = [] {}, .named = data,
         .reason = "the program's data folder is missing"},
        {.name = "template missing", .make_data = [&] { fs::create_directory(data); },
         .named = template_file, .reason = "No such file or directory"},
        {.name = "template is a folder",
         .make_data = [&] { fs::create_directories(template_file); }, .named = template_file,
         .reason = "it is a folder"},
        {.name = "template is empty",
         .make_data = [&] { install.write("bin/data/template.docx", ""); }, .named = template_file,
         .reason = "is not a Word document"},
        {.name = "template is plain text",
         .make_data = [&] { install.write("bin/data/template.docx", "not a package\n"); },
         .named = template_file, .reason = "is not a Word document: it is not a zip archive"},
        {.name = "template cut short",
         .make_data = [&] {
             install.write("bin/data/template.docx",
                           real_template.substr(0, real_template.size() / 2));
         },
         .named = template_file, .reason = "is not a Word document: it is not a zip archive"},
        {.name = "a zip without a document",
         .make_data = [&] { install.write("bin/data/template.docx", not_a_document.to_bytes()); },
         .named = template_file, .reason = "is not a Word document"},
        {.name = "a package without its main part",
         .make_data =
             [&] { install.write("bin/data/template.docx", without_main_part.to_bytes()); },
         .named = template_file, .reason = "is not a Word document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        c.make_data();
        const FaultScene scene;
        const auto before = scene.listing();
        const auto result = run_program({program, scene.project()});
        scene.expect_clean_failure(result, c.named, before);
        EXPECT_THAT(result.err, ::testing::HasSubstr(c.reason));
        // Nothing of the run has begun: not even the plan line is out.
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
}  // namespace velloran::testing
