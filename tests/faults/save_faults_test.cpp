// The save fails: the file-size limit is hit while the document is written, the output
// folder is a file, the output path is a folder or its folder is missing. The run names the
// path, writes no document, leaves the earlier one as it was and no temporary file behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "faults/fault_scene.hpp"

namespace velloran::testing {
namespace {

TEST(SaveFaults, AFailedSaveWritesNoDocumentAndLeavesNoTemporaryFile) {
    const struct {
        const char* name;
        std::function<void(const FaultScene&)> prepare;
        std::string output;  // the -o argument, relative to the project
        Fault fault;
        std::string reason;
    } cases[] = {
        // Below the template's own size, so the limit strikes in the middle of the write;
        // the console lines before the save stay well within it.
        {.name = "file-size limit over the earlier document", .prepare = [](const FaultScene&) {},
         .output = "code.docx", .fault = Fault::file_size_limit_of(2048),
         .reason = "File too large"},
        {.name = "file-size limit where no document was", .prepare = [](const FaultScene&) {},
         .output = "new.docx", .fault = Fault::file_size_limit_of(2048),
         .reason = "File too large"},
        {.name = "output folder is a file",
         .prepare =
             [](const FaultScene& scene) { scene.dir().write("project/notes.txt", "notes"); },
         .output = "notes.txt/code.docx", .fault = Fault::none(), .reason = "Not a directory"},
        {.name = "output path is a folder",
         .prepare =
             [](const FaultScene& scene) { scene.dir().write("project/docs/readme.txt", "x"); },
         .output = "docs", .fault = Fault::none(), .reason = "it is a folder"},
        {.name = "output folder missing", .prepare = [](const FaultScene&) {},
         .output = "missing/code.docx", .fault = Fault::none(), .reason = "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FaultScene scene;
        c.prepare(scene);
        const auto before = scene.listing();
        const auto result =
            run_program({cli_program(), scene.project(), "-o", c.output}, c.fault);
        const std::string output = scene.project() + "/" + c.output;
        scene.expect_clean_failure(result, output, before);
        EXPECT_THAT(result.err, ::testing::HasSubstr("cannot save \"" + output + "\": "));
        EXPECT_THAT(result.err, ::testing::HasSubstr(c.reason));
        // The run got as far as the save: the plan line is out.
        EXPECT_THAT(result.out, ::testing::HasSubstr("I'm going to extract 3000.0 lines"));
    }
}

}  // namespace
}  // namespace velloran::testing
