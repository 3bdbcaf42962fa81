// Files that are not UTF-8 in the exhibit: decoded to the right text and named in the report,
// or, when nothing fits, a failure that names the place and writes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "exhibit/exhibit_outcome.hpp"
#include "support/gbk_source.hpp"
#include "support/latin1_readings.hpp"
#include "support/temp_dir.hpp"
#include "support/utf16_source.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using namespace std::string_view_literals;

using testing::utf16le_with_bom;

// Builds the report line that would name the file for each charset in the list, so that a test can
// accept whichever of them was chosen. The array's length is deduced from the argument.
template <std::size_t count>
std::vector<std::string> decoded_lines(std::string_view file,
                                       const std::array<std::string_view, count>& charsets) {
    std::vector<std::string> lines;
    for (const std::string_view charset : charsets) {
        lines.push_back("Decoded: 1 file (" + std::string(file) + " from " +
                        std::string(charset) + ")\n");
    }
    return lines;
}

TEST(ExhibitDecoding, FilesInOtherEncodingsComeOutAsTheirText) {
    // In the Latin text the literal is split after \xDF because a hex escape takes in all hex
    // digits that follow, and the letter e is one. The expected texts leave out the whole-line
    // comments, as the exhibit does by default.
    const struct {
        const char* file;
        std::string bytes;
        std::vector<std::string> texts;
        std::vector<std::string> decoded;  // the report's line, one of these
    } cases[] = {
        {.file = "User.java",
         .bytes = std::string(testing::gbk_source),
         .texts = {std::begin(testing::gbk_source_code), std::end(testing::gbk_source_code)},
         .decoded = {"Decoded: 1 file (User.java from GB18030)\n"}},
        // Western text that a careless guess would read as Chinese.
        {.file = "latin.py",
         .bytes = "# Gr\xF6\xDF" "e und caf\xE9\nsize = \"Gr\xF6\xDF" "e\"\nname = \"caf\xE9\"\n",
         .texts = {"size = \"Größe\"", "name = \"café\""},
         .decoded = decoded_lines("latin.py", testing::latin1_readings)},
        {.file = "wide.c",
         .bytes = utf16le_with_bom(u"// 宽字符\r\nint wide = 1; /* 宽 */\r\nint w2;\r\n"),
         .texts = {"int wide = 1; /* 宽 */", "int w2;"},
         .decoded = {"Decoded: 1 file (wide.c from UTF-16LE)\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const testing::TempDir dir;
        dir.write(c.file, c.bytes);
        const auto run = testing::run_exhibit(testing::dry_run_settings(dir));
        EXPECT_THAT(run.texts, ElementsAreArray(c.texts));
        // The bytes of a short Western text can fit several related charsets that give the same
        // characters. The printed text must therefore match exactly, while the report may name one
        // of the listed charsets.
        std::vector<::testing::Matcher<const std::string&>> lines;
        for (const std::string& line : c.decoded) lines.push_back(HasSubstr(line));
        EXPECT_THAT(run.report, ::testing::AnyOfArray(lines));
    }
}

// With detection off the run must throw, and neither output may be touched.
TEST(ExhibitDecoding, AFileNoEncodingFitsFailsAndWritesNothing) {
    const struct {
        const char* name;
        std::string bytes;
        bool detect_encoding;
        std::string problem;
    } cases[] = {
        {.name = "binary bytes, read as UTF-8 only",
         .bytes = std::string("int a;\nint b;\n\x00\x01\xFF\xFE\x80\x00junk\xC3\n"sv),
         .detect_encoding = false,
         .problem = "byte that never occurs in UTF-8 at line 3, byte offset 16"},
        {.name = "GBK without decoding",
         .bytes = std::string(testing::gbk_source),
         .detect_encoding = false,
         .problem = "truncated multi-byte sequence at line 1, byte offset 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::TempDir dir;
        // A valid file beside the bad one, so the run has something it could have written before
        // failing.
        dir.write("main.c", "int main() { return 0; }\n");
        const std::string path = dir.write("src/data.c", c.bytes);
        // An earlier document under the output's name shows whether a failing run overwrites or
        // removes it.
        const std::string old_document = "an earlier exhibit";
        dir.write("code.docx", old_document);
        auto settings = testing::dry_run_settings(dir);
        // Output and page map are both requested, otherwise the checks at the end would pass
        // without proving anything.
        settings.request.output = true;
        settings.map_file = "map.csv";
        settings.request.selection->detect_encoding = c.detect_encoding;
        // The exception is caught by hand because its full message is compared, including the path
        // that dir.write returned. ADD_FAILURE records the failure and goes on, so the two file
        // checks below run either way.
        try {
            testing::run_exhibit(settings);
            ADD_FAILURE() << "the run did not fail";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      "source file \"" + path + "\" is not valid UTF-8 text: " + c.problem);
        }
        EXPECT_EQ(testing::read_file(dir.at("code.docx")), old_document);
        EXPECT_FALSE(std::filesystem::exists(dir.at("map.csv")));
    }
}

// With other encodings decoded, a file that none fits is left out and warned of, and the
// exhibit of the rest is made.
TEST(ExhibitDecoding, AFileNoEncodingFitsIsLeftOutAsNotText) {
    const testing::TempDir dir;
    dir.write("main.c", "int main() { return 0; }\n");
    dir.write("src/data.c", std::string("int a;\nint b;\n\x00\x01\xFF\xFE\x80\x00junk\xC3\n"sv));
    // The settings keep their default here, under which other encodings are tried. The same bytes
    // that make the run fail with detection off now cost one file and a warning that gives the
    // same reason and offset.
    const auto run = testing::run_exhibit(testing::dry_run_settings(dir));
    EXPECT_EQ(run.files_in, (std::set<std::string>{"main.c"}));
    EXPECT_THAT(run.report, HasSubstr("  not text: 1 file (src/data.c)\n"));
    EXPECT_THAT(run.report, HasSubstr("Warning: left out as not text: src/data.c (no encoding fits: "
                                      "byte that never occurs in UTF-8 at line 3, byte offset 16)\n"));
}

}  // namespace
}  // namespace velloran
