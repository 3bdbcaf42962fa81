/*
 * Checks how a `LineReader` with its default decoding cuts a file into lines, rejects malformed
 * UTF-8 and handles the descriptor. Construction opens nothing; the first `next_line` opens the
 * file, later calls deliver one line each with its end turned into a line feed, and an empty
 * result marks the end. A line is validated when it is requested, so a fault surfaces as
 * `SourceReadError` at its own line, after which the reader is closed and yields nothing more.
 * Small block sizes are used throughout to show that results do not depend on where a read happens
 * to stop.
 */
#include "processors/line_reader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "processors/source_read_error.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using namespace std::string_literals;

// Collects lines until the reader reports the end. A `SourceReadError` passes through to the
// caller, so this suits well-formed files.
std::vector<std::string> read_all(const std::string& path, std::size_t block_size) {
    LineReader reader(path, block_size);
    std::vector<std::string> lines;
    while (const auto line = reader.next_line()) lines.emplace_back(*line);
    return lines;
}

struct SplitCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineSplitting : public ::testing::TestWithParam<std::size_t> {};

// Every case is read with block sizes that put block boundaries at every position,
// in particular between a carriage return and its line feed.
TEST_P(LineSplitting, DeliversEveryLineEndAsOneLineFeed) {
    // A last line without an end is delivered without one, and an end at the very end of the file
    // starts no further line. In the "blank lines" case the six bytes split as LF, CR LF, CR, CR
    // LF, which makes four lines, whereas LF CR is not a pair and counts as two ends.
    const std::vector<SplitCase> cases = {
        {"empty file", "", {}},
        {"three line ends", "a\r\nb\rc", {"a\n", "b\n", "c"}},
        {"final line feed adds no empty line", "a\n", {"a\n"}},
        {"final carriage return", "a\r", {"a\n"}},
        {"final CR LF", "a\r\n", {"a\n"}},
        {"blank lines", "\n\r\n\r\r\n", {"\n", "\n", "\n", "\n"}},
        {"LF CR is two line ends", "a\n\rb", {"a\n", "\n", "b"}},
        {"other separators stay inside the line",
         "f\fv\v\xC2\x85 \xE2\x80\xA8 \xE2\x80\xA9\n", {"f\fv\v\xC2\x85 \xE2\x80\xA8 \xE2\x80\xA9\n"}},
        {"byte-order mark is kept", "\xEF\xBB\xBF/* x */\n", {"\xEF\xBB\xBF/* x */\n"}},
        {"NUL is an ordinary character", "a\0b\n\0"s, {"a\0b\n"s, "\0"s}},
        {"blanks kept", "  \tx  \r\n", {"  \tx  \n"}},
        {"line longer than any block", std::string(300, 'x') + "\r\n" + "\xE4\xB8\xAD\n",
         {std::string(300, 'x') + "\n", "\xE4\xB8\xAD\n"}},
    };
    const testing::TempDir dir;
    for (const auto& c : cases) {
        const auto path = dir.write("f.txt", c.bytes);
        EXPECT_THAT(read_all(path, GetParam()), ElementsAreArray(c.lines)) << c.name;
    }
}

// With size 1 a carriage return is the last byte of its block, so the reader must remember it to
// swallow a line feed that opens the next block. The 300-byte line spans many blocks at sizes up
// to 16.
INSTANTIATE_TEST_SUITE_P(BlockSizes, LineSplitting,
                         ::testing::Values(1, 2, 3, 5, 16, LineReader::default_block_size));

struct BadUtf8Case {
    std::string bytes;  // placed after "ok\nab" and before "cd\n"
    std::string reason;
};

TEST(LineReaderUtf8, NamesFileLineAndOffsetOfTheFaultySequence) {
    const std::vector<BadUtf8Case> cases = {
        {"\x80", "continuation byte without a lead byte"},
        {"\xC0\xAF", "overlong encoding"},
        {"\xC1\xBF", "overlong encoding"},
        {"\xE0\x80\xAF", "overlong encoding"},
        {"\xF0\x8F\xBF\xBF", "overlong encoding"},
        {"\xED\xA0\x80", "encoded surrogate"},
        {"\xED\xBF\xBF", "encoded surrogate"},
        {"\xF4\x90\x80\x80", "above U+10FFFF"},
        {"\xF5\x80\x80\x80", "above U+10FFFF"},
        {"\xFF", "never occurs"},
        {"\xC3(", "truncated"},
        {"\xE4\xB8", "truncated"},
        {"\xF0\x9F\x98", "truncated"},
    };
    const testing::TempDir dir;
    for (const auto& c : cases) {
        // One byte per block spreads the sequence over several reads, the default size has it in a
        // single one; the message must be the same.
        for (const std::size_t block_size : {std::size_t{1}, LineReader::default_block_size}) {
            const auto path = dir.write("bad.c", "ok\nab" + c.bytes + "cd\n");
            LineReader reader(path, block_size);
            EXPECT_EQ(reader.next_line(), "ok\n");
            try {
                reader.next_line();
                ADD_FAILURE() << "no failure for " << ::testing::PrintToString(c.bytes);
            } catch (const SourceReadError& error) {
                EXPECT_THAT(error.what(), HasSubstr('"' + path + '"'));
                EXPECT_THAT(error.what(), HasSubstr(c.reason));
                // "ok" with its line feed takes bytes 0 to 2 and "ab" 3 and 4, so the sequence
                // starts at 5. The start is reported even where the fault shows later, as in C3
                // followed by "(", where the second byte at 6 gives it away.
                EXPECT_THAT(error.what(), HasSubstr("line 2, byte offset 5"));
            }
            EXPECT_FALSE(reader.is_open());
            EXPECT_EQ(reader.next_line(), std::nullopt) << "no line after a failure";
        }
    }
}

TEST(LineReaderUtf8, SequenceCutByALineEndOrTheEndOfFileIsTruncated) {
    const testing::TempDir dir;
    // E4 announces three bytes and two are there. The line end must not be taken for the third,
    // and the end of the file must not let the fragment pass.
    for (const std::string bytes : {"x\xE4\xB8\n", "x\xE4\xB8\r\n", "x\xE4\xB8"}) {
        LineReader reader(dir.write("t.c", bytes), 1);
        EXPECT_THROW(reader.next_line(), SourceReadError);
    }
}

TEST(LineReaderUtf8, AcceptsEveryWellFormedBoundary) {
    // The first and last code points of each sequence length, and the neighbours of the
    // surrogates: U+007F, U+0080, U+07FF, U+0800, U+D7FF, U+E000, U+FFFF, U+10000 and U+10FFFF.
    // One step further, F4 90 80 80 is among the rejected cases above.
    const std::string text =
        "\x7F \xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF "
        "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF\n";
    const testing::TempDir dir;
    EXPECT_THAT(read_all(dir.write("ok.c", text), 1), ElementsAreArray({text}));
}

TEST(LineReaderUtf8, BytesAfterTheLastDeliveredLineAreNeverDecoded) {
    const testing::TempDir dir;
    LineReader reader(dir.write("late.c", "good\n\xFF\xFF\n"));
    EXPECT_EQ(reader.next_line(), "good\n");  // the bad line is already in the buffer
    reader.close();
    EXPECT_FALSE(reader.is_open());
}

TEST(LineReaderOpening, FailsAtTheFirstRequestAndNamesThePath) {
    const testing::TempDir dir;
    const std::string fifo = dir.at("pipe.c");
    // Opening a pipe for reading normally waits for a writer, and none exists here, so a reader
    // that did not look at the file type first would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir.at("missing.c"), "No such file or directory"},
        {dir.make_dir("folder.c"), "it is a folder"},
        {fifo, "it is not a regular file"},
    };
    for (const auto& c : cases) {
        LineReader reader(c.path);  // constructing opens nothing
        try {
            reader.next_line();
            ADD_FAILURE() << c.path;
        } catch (const SourceReadError& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot open source file \"" + c.path + "\""));
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
        }
        EXPECT_FALSE(reader.is_open());
    }
}

TEST(LineReaderClosing, ClosesTheFileAfterTheLastLine) {
    const testing::TempDir dir;
    const int before = testing::open_descriptor_count();
    LineReader reader(dir.write("a.c", "1\n2\n"));
    ASSERT_TRUE(reader.next_line());
    EXPECT_EQ(testing::open_descriptor_count(), before + 1);
    ASSERT_TRUE(reader.next_line());
    // The descriptor is released by this request, which finds the end, and not by destruction: the
    // reader is still in scope at the check below.
    EXPECT_FALSE(reader.next_line());
    EXPECT_EQ(testing::open_descriptor_count(), before);
}

}  // namespace
}  // namespace velloran
