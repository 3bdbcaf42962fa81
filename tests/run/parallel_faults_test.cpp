#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "project.hpp"
#include "run/run_record.hpp"
#include "support/temp_dir.hpp"
#include "testing/read_back.hpp"

// A file that would fail the run, met only past the line where the limit is met: in the
// file where it is met or in a later one. Reading ahead on other threads may come upon it,
// but the run must end as if it had never been read.
namespace velloran {
namespace {

using ::testing::ElementsAreArray;
namespace fs = std::filesystem;

struct FaultPastTheLimit {
    const char* name;
    // Written in this order; each later file sits in a subfolder of the earlier one's, so
    // that discovery lists them in this order too.
    std::vector<std::pair<std::string, std::string>> files;
    // A dangling symbolic link named like a source file, made last.
    const char* dangling_link = nullptr;
    double limit = 2;
    bool detect_encoding = false;
    std::vector<std::string> document = {"1;\n", "2;"};
};

const FaultPastTheLimit faults_past_the_limit[] = {
    {.name = "invalid line right after the limit's line", .files = {{"a.java", "1;\n2;\n\xFF;\n"}}},
    {.name = "invalid line after comments past the limit's line",
     .files = {{"a.java", "1;\n// two\n2;\n\n/* end */\n\xC0\xAF\n"}}},
    {.name = "undecodable line later in the limit's file, with decoding",
     .files = {{"a.java", "1;\n2;\n3;\ncd" + std::string(1, '\0') + "\x89PNG\n"}},
     .detect_encoding = true},
    {.name = "invalid file after the limit's file",
     .files = {{"a.java", "1;\n2;\n// done\n"}, {"sub/bad.java", "\xFF\n"}}},
    {.name = "undecodable file after the limit's file, with decoding",
     .files = {{"a.java", "0;\n1;\n2;\n"}, {"sub/blob.java", std::string("\x89PNG\0\0", 6)}},
     .limit = 3,
     .detect_encoding = true,
     .document = {"0;\n", "1;\n", "2;"}},
    {.name = "vanished file after the limit's file",
     .files = {{"a.java", "1;\n2;\n"}, {"sub/ok.java", "3;\n"}},
     .dangling_link = "sub/deeper/gone.java"},
    {.name = "limit met in the middle of a file before an invalid file",
     .files = {{"a.java", "1;\n2;\n3;\n4;\n"}, {"sub/bad.java", "\xFF\n"}}},
};

TEST(ParallelReadingFaults, PastTheLimitAreNeverReported) {
    for (const FaultPastTheLimit& fault : faults_past_the_limit) {
        const testing::TempDir tree, out;
        for (const auto& [path, text] : fault.files) tree.write(path, text);
        if (fault.dangling_link) {
            fs::create_directories(fs::path(tree.at(fault.dangling_link)).parent_path());
            fs::create_symlink("nowhere.java", tree.at(fault.dangling_link));
        }
        RunSettings whole{.request = {.project_root = tree.path().string(), .output = false},
                          .lines_to_extract = 1e12,
                          .reading_threads = 1};
        whole.request.selection =
            selection::SelectionSettings{.detect_encoding = fault.detect_encoding};
        EXPECT_TRUE(testing::record_run(whole).failed) << fault.name << " fails no run";
        for (const unsigned threads : {1u, 2u, 4u, 0u}) {
            SCOPED_TRACE(::testing::Message() << fault.name << ", " << threads << " threads");
            RunSettings settings{.request = {.project_root = tree.path().string(),
                                             .output_file = out.at("code.docx")},
                                 .lines_to_extract = fault.limit,
                                 .reading_threads = threads};
            settings.request.selection =
                selection::SelectionSettings{.detect_encoding = fault.detect_encoding};
            const testing::RunRecord record = testing::record_run(settings);
            ASSERT_FALSE(record.failed) << record.text;
            EXPECT_THAT(testing::code_runs(out.at("code.docx")), ElementsAreArray(fault.document));
        }
    }
}

}  // namespace
}  // namespace velloran
