/*
 * Checks the stream of lines left once blank and comment lines are dropped, and the record that
 * counts what was dropped. `process` ties a `FileInfo` to a `KeptLines` without opening the file;
 * `next` then reads on until it has a line to hand out, raising the counts in the record for the
 * lines it passes over. The file is released by `close`, by destruction or by a failure, which the
 * tests observe through the number of open descriptors.
 */
#include "processors/kept_lines.hpp"

#include <gtest/gtest.h>

#include <string>

#include "file_info.hpp"
#include "processors/file_processor.hpp"
#include "processors/source_read_error.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

TEST(KeptLines, StoppingEarlyClosesTheFileAndLeavesLaterLinesUncounted) {
    const testing::TempDir dir;
    const FileProcessor registry;
    FileInfo file(dir.write("A.java", "a\n\n// c\nb\n\n// d\n"), "A.java", ".java");
    const int before = testing::open_descriptor_count();
    {
        // The second argument is the block size. With one byte per read the whole file cannot have
        // been taken in by the first line, so the descriptor must still be open then.
        KeptLines lines = registry.process(file, 1);
        EXPECT_EQ(testing::open_descriptor_count(), before) << "opened before the first request";
        EXPECT_EQ(lines.next(), "a\n");
        EXPECT_EQ(testing::open_descriptor_count(), before + 1);
        EXPECT_EQ(lines.next(), "b\n");
        lines.close();
        EXPECT_EQ(testing::open_descriptor_count(), before);
        EXPECT_EQ(lines.next(), std::nullopt);
    }
    // The text holds two blank lines and two comments, but reading stopped at "b", so just the
    // pair between "a" and "b" is counted.
    EXPECT_EQ(file.blank_lines(), 1);
    EXPECT_EQ(file.comment_lines(), 1);
}

TEST(KeptLines, BreakingOutOfALoopClosesTheFile) {
    const testing::TempDir dir;
    const FileProcessor registry;
    FileInfo file(dir.write("a.c", "1\n2\n3\n"), "a.c", ".c");
    const int before = testing::open_descriptor_count();
    for (const auto line : registry.process(file)) {
        EXPECT_EQ(line, "1\n");
        break;
    }
    // The temporary stream lives as long as the loop, so after the `break` its destruction has to
    // release the descriptor.
    EXPECT_EQ(testing::open_descriptor_count(), before);
}

TEST(KeptLines, FailureClosesTheFileAndKeepsWhatWasCounted) {
    const testing::TempDir dir;
    const FileProcessor registry;
    FileInfo file(dir.write("a.go", "x\n\n// c\n\xFF\ny\n"), "a.go", ".go");
    const int before = testing::open_descriptor_count();
    KeptLines lines = registry.process(file);
    EXPECT_EQ(lines.next(), "x\n");
    EXPECT_THROW(lines.next(), SourceReadError);
    EXPECT_EQ(testing::open_descriptor_count(), before);
    EXPECT_EQ(lines.next(), std::nullopt);
    EXPECT_EQ(file.blank_lines(), 1);
    EXPECT_EQ(file.comment_lines(), 1);
}

TEST(KeptLines, MissingFileFailsAtTheFirstRequestWithTheRecordUnchanged) {
    const testing::TempDir dir;
    const FileProcessor registry;
    FileInfo file(dir.at("gone.c"), "gone.c", ".c");
    KeptLines lines = registry.process(file);
    EXPECT_THROW(lines.next(), SourceReadError);
    EXPECT_EQ(file.blank_lines() + file.comment_lines() + file.extracted_lines(), 0);
}

TEST(KeptLines, FileRecordNamesTheEncodingItsTextWasConvertedFrom) {
    const testing::TempDir dir;
    const FileProcessor registry;
    const struct {
        std::string bytes;
        std::string encoding;
    } cases[] = {
        {"int x; // \xE4\xB8\xAD\n", ""},
        {"int x; // \xD6\xD0\xCE\xC4\xD7\xA2\xCA\xCD\n", "GB18030"},
    };
    for (const auto& c : cases) {
        FileInfo file(dir.write("a.c", c.bytes), "a.c", ".c");
        // Nothing is read until lines are requested, so the loop must run, though its body is
        // empty, before the record can name an encoding.
        for ([[maybe_unused]] const auto line :
             registry.process(file, LineReader::default_block_size, TextDecoding::any_encoding)) {
        }
        EXPECT_EQ(file.source_encoding(), c.encoding) << c.bytes;
    }
}

TEST(FileInfoRecord, CountsOnlyThroughItsOperations) {
    FileInfo file("/p/a.c", "a.c", ".c");
    EXPECT_FALSE(file.has_extracted_lines());
    file.extracted_line();
    EXPECT_TRUE(file.has_extracted_lines());
    EXPECT_EQ(file.extracted_lines(), 1);
    EXPECT_FALSE(file.is_in_comment_block());
    file.mark_comment_block_start("*/");
    EXPECT_TRUE(file.is_in_comment_block());
    file.mark_comment_block_end();
    EXPECT_FALSE(file.is_in_comment_block());
}

}  // namespace
}  // namespace velloran
