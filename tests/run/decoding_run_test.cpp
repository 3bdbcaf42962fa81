/*
 * Runs a whole project over one GBK source file, with encoding detection off and then on. The
 * fixture writes the file into a temporary folder that serves as project root, and both tests look
 * for code.docx there. Without detection the run must throw and leave no document; with it the
 * text must arrive as UTF-8 and the comment line be counted as skipped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "processors/source_read_error.hpp"
#include "project.hpp"
#include "support/temp_dir.hpp"
#include "testing/read_back.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAre;

// An older Chinese project: its source saved in GBK, with a Chinese comment and string.
constexpr std::string_view gbk_source =
    "// \xD3\xC3\xBB\xA7\xB9\xDC\xC0\xED\r\n"            // // 用户管理
    "class User {\r\n"
    "    String greeting = \"\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD\xE7\";\r\n"  // 你好，世界
    "}\r\n";

class DecodingRun : public ::testing::Test {
protected:
    DecodingRun() { path_ = dir_.write("User.java", gbk_source); }

    RunSettings settings(bool detect_encoding) const {
        RunSettings run{.request = {.project_root = dir_.path().string(), .echo = false}};
        run.request.selection = selection::SelectionSettings{.detect_encoding = detect_encoding};
        return run;
    }

    testing::TempDir dir_;
    std::string path_;
    std::ostringstream console_;
};

TEST_F(DecodingRun, WithoutDecodingAFileInGbkStopsTheRunAsItAlwaysDid) {
    Project project(settings(false), console_);
    try {
        project.run();
        FAIL() << "the run did not fail";
    } catch (const SourceReadError& error) {
        // Offset 3 follows the two slashes and the blank: \xD3 opens a two-byte UTF-8 sequence,
        // but \xC3 is no continuation byte.
        EXPECT_STREQ(error.what(), ("source file \"" + path_ +
                                    "\" is not valid UTF-8 text: truncated multi-byte sequence "
                                    "at line 1, byte offset 3")
                                       .c_str());
    }
    EXPECT_FALSE(std::filesystem::exists(dir_.at("code.docx")));
}

TEST_F(DecodingRun, WithDecodingTheChineseTextReachesTheDocument) {
    Project project(settings(true), console_);
    project.run();
    // Each CRLF arrives as a single \n, and the last line carries none.
    EXPECT_THAT(testing::code_runs(dir_.at("code.docx")),
                ElementsAre("class User {\n", "    String greeting = \"你好，世界\";\n", "}"));
    ASSERT_EQ(project.files().size(), 1);
    // GB18030 is a superset of GBK.
    EXPECT_EQ(project.files()[0].source_encoding(), "GB18030");
    EXPECT_EQ(project.totals().lines_skipped_comments, 1);
}

}  // namespace
}  // namespace velloran
