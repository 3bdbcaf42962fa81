/*
 * Checks that a reader allowed any encoding serves UTF-8 lines ending in a line feed and names the
 * encoding it converted from, or an empty name when the bytes were served as read. Plain ASCII
 * lines are streamed while the encoding is still open; the first line beyond ASCII forces a
 * judgement on the rest of the file, which then either converts or fails. One test drains whole
 * files through `read_decoding` at several block sizes, the others step a `LineReader` by hand to
 * see the failure and the moment the file is closed.
 */
#include "processors/line_reader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processors/source_read_error.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAreArray;
using namespace std::string_literals;

struct DecodedRead {
    std::vector<std::string> lines;
    std::string encoding;
};

// Drains the reader first and asks for the encoding last, because a file that starts with plain
// ASCII lines has no encoding settled until a later line calls for it.
DecodedRead read_decoding(const std::string& path, std::size_t block_size) {
    LineReader reader(path, block_size, TextDecoding::any_encoding);
    DecodedRead read;
    while (const auto line = reader.next_line()) read.lines.emplace_back(*line);
    read.encoding = reader.source_encoding();
    return read;
}

class DecodingReaderBlocks : public ::testing::TestWithParam<std::size_t> {};

// Line ends are split after the conversion, exactly as in UTF-8 text.
TEST_P(DecodingReaderBlocks, ServesTheLinesOfTheConvertedText) {
    const struct {
        std::string name;
        // In the case valid by chance, D0 A1 is the single character U+0421 in UTF-8 but 小 in
        // GB18030. What decides is the second line, where D6 is followed by D0, which is no
        // continuation byte, so the first line must not be served before the later ones are looked
        // at.
        std::string bytes;
        // The UTF-8 byte order mark stays in the first line, while the UTF-16 one (FF FE) is
        // consumed by the conversion.
        std::vector<std::string> lines;
        std::string encoding;  // empty: served as read
    } cases[] = {
        {.name = "UTF-8 with a byte order mark",
         .bytes = "\xEF\xBB\xBFint x; // \xE4\xB8\xAD\r\n",
         .lines = {"\xEF\xBB\xBFint x; // \xE4\xB8\xAD\n"},
         .encoding = ""},
        {.name = "GBK after a line that is valid UTF-8 by chance",
         .bytes = "s = \"\xD0\xA1\";\r\n// \xD6\xD0\xCE\xC4\xD7\xA2\xCA\xCD\r\nint x;",
         .lines = {"s = \"小\";\n", "// 中文注释\n", "int x;"},
         .encoding = "GB18030"},
        {.name = "plain ASCII lines before GBK ones",
         .bytes = "int a;\nint b;\r// \xD6\xD0\xCE\xC4\r\nint c; // \xD7\xA2\xCA\xCD",
         .lines = {"int a;\n", "int b;\n", "// 中文\n", "int c; // 注释"},
         .encoding = "GB18030"},
        // Windows' Shift_JIS, in which a backslash stays one: the lines converted after the
        // first read as the first was served.
        {.name = "plain ASCII lines with backslashes before Shift_JIS ones",
         .bytes = "char* p = \"C:\\\\dir\";\n"
                  "// \x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x52\x83\x81\x83\x93\x83\x67\n"
                  "q = \"\\\\n\";\n",
         .lines = {"char* p = \"C:\\\\dir\";\n", "// 日本語のコメント\n", "q = \"\\\\n\";\n"},
         .encoding = "Shift_JIS"},
        {.name = "plain ASCII lines before UTF-8 ones",
         .bytes = "int a;\n// \xE4\xB8\xAD\nint b;\n",
         .lines = {"int a;\n", "// \xE4\xB8\xAD\n", "int b;\n"},
         .encoding = ""},
        {.name = "UTF-16LE",
         .bytes = "\xFF\xFEi\0=\0\x2D\x4E;\0\r\0\n\0\r\0x\0"s,
         .lines = {"i=中;\n", "\n", "x"},
         .encoding = "UTF-16LE"},
    };
    const testing::TempDir dir;
    for (const auto& c : cases) {
        const DecodedRead read = read_decoding(dir.write("f.c", c.bytes), GetParam());
        EXPECT_THAT(read.lines, ElementsAreArray(c.lines)) << c.name;
        EXPECT_EQ(read.encoding, c.encoding) << c.name;
    }
}

// Sizes 1 to 3 let block boundaries fall inside a two-byte character, a UTF-16 unit and a CR LF
// pair.
INSTANTIATE_TEST_SUITE_P(BlockSizes, DecodingReaderBlocks,
                         ::testing::Values(1, 2, 3, LineReader::default_block_size));

// Lines of plain ASCII before it are served; a line that is valid UTF-8 only by chance is not.
TEST(DecodingReader, FileThatFitsNoEncodingFailsAtItsFirstLineBeyondAscii) {
    const testing::TempDir dir;
    const std::string path = dir.write("blob.c", "good\n\xD0\xA1\r\n\x89PNG\0\x1A"s);
    LineReader reader(path, 2, TextDecoding::any_encoding);
    EXPECT_EQ(reader.next_line(), "good\n");
    try {
        reader.next_line();
        ADD_FAILURE() << "the line after the first was served";
    } catch (const SourceReadError& error) {
        EXPECT_STREQ(error.what(), ("source file \"" + path +
                                    "\" is not valid UTF-8 text: continuation byte without a "
                                    "lead byte at line 3, byte offset 9")
                                       .c_str());
    }
    EXPECT_EQ(reader.next_line(), std::nullopt) << "no line after a failure";
}

TEST(DecodingReader, ClosesTheFileOnceTheEncodingIsJudged) {
    const testing::TempDir dir;
    // One file stays UTF-8 and the other needs converting; both must be closed once their second
    // line is out, so the third line has to come from memory.
    for (const std::string bytes : {"1\n\xE4\xB8\xAD\n3\n", "1\n\xD6\xD0\xCE\xC4\n3\n"}) {
        const int before = testing::open_descriptor_count();
        LineReader reader(dir.write("a.c", bytes), 1, TextDecoding::any_encoding);
        EXPECT_EQ(reader.next_line(), "1\n");
        EXPECT_EQ(testing::open_descriptor_count(), before + 1) << "plain ASCII is streamed";
        EXPECT_TRUE(reader.next_line());
        EXPECT_EQ(testing::open_descriptor_count(), before);
        EXPECT_EQ(reader.next_line(), "3\n");
        EXPECT_EQ(reader.next_line(), std::nullopt);
    }
}

}  // namespace
}  // namespace velloran
