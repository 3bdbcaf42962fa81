/*
 * Runs small texts through the comment and blank-line filters chosen for a file name, and checks
 * which lines survive and how the others are counted. The registry picks a processor, whose
 * filters see a line in order until one drops it; the counters and the open-block flag live in the
 * FileInfo, not in the filters. Most tests write a real file and read it through the registry,
 * while the last two call process_line() directly on a processor built by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_info.hpp"
#include "processors/filters/blank_line_filter.hpp"
#include "processors/file_processor.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAreArray;

// What is left after a whole file was read: the surviving lines as own copies, and the counters
// and flag taken from its FileInfo.
struct Outcome {
    std::vector<std::string> kept;
    std::uint64_t blank = 0;
    std::uint64_t comment = 0;
    bool open_block = false;
};

// Reads a file named `name` holding `text` through the registry, to the end.
Outcome read_through_registry(const std::string& name, const std::string& text) {
    const testing::TempDir dir;
    const FileProcessor registry;
    // The extension runs from the last dot, so "a.cpp" gives ".cpp". A name without a dot, or
    // whose only dot comes first, gives an empty one.
    const auto dot = name.rfind('.');
    FileInfo file(dir.write(name, text), name,
                  dot == std::string::npos || dot == 0 ? "" : name.substr(dot));
    Outcome outcome;
    for (const std::string_view line : registry.process(file)) outcome.kept.emplace_back(line);
    // The counters and the flag are taken once the loop has consumed the last line, since
    // filtering the lines is what changes them.
    outcome.blank = file.blank_lines();
    outcome.comment = file.comment_lines();
    outcome.open_block = file.is_in_comment_block();
    return outcome;
}

// Counts that a case leaves out are expected to be zero, not ignored.
struct ChainCase {
    std::string name;
    std::string file_name;
    std::string text;
    std::vector<std::string> kept;
    std::uint64_t blank = 0;
    std::uint64_t comment = 0;
};

TEST(Chains, WhatEachKindOfChainKeeps) {
    const std::vector<ChainCase> cases = {
        {.name = "stripping chain drops indented comments and blank lines", .file_name = "A.java",
         .text = "class A {\n    // note\n\n  /* a\n\n   b */\n  int x;\n}\n",
         .kept = {"class A {\n", "  int x;\n", "}\n"}, .blank = 2, .comment = 3},
        {.name = "non-stripping chain keeps indented comments and blank lines",
         .file_name = "a.cpp", .text = "int a;\n    // note\n\n  /* x */\n// top\n",
         .kept = {"int a;\n", "    // note\n", "\n", "  /* x */\n"}, .comment = 1},
        {.name = "non-stripping chain counts blank lines in a block as comments",
         .file_name = "a.ts", .text = "/*\n\n*/\nlet x;\n", .kept = {"let x;\n"}, .comment = 3},
        {.name = "code after a closing marker keeps the block open", .file_name = "a.go",
         .text = "/* a\n*/ b()\nc()\n*/\nd()\n", .kept = {"d()\n"}, .comment = 4},
        {.name = "a line opening, closing and then coding opens a block", .file_name = "a.cs",
         .text = "/* a */ int x;\nint y;\n*/\nint z;\n", .kept = {"int z;\n"}, .comment = 3},
        {.name = "closing line without a line end", .file_name = "a.dart", .text = "/*\nx\n*/",
         .kept = {}, .comment = 3},
        {.name = "indented close with trailing blanks", .file_name = "a.kt",
         .text = "/*\n x\n   */  \t\nval y\n", .kept = {"val y\n"}, .comment = 3},
        {.name = "a block that never closes drops the rest", .file_name = "a.swift",
         .text = "a\n/*\nb\n\nc\n", .kept = {"a\n"}, .blank = 1, .comment = 3},
        {.name = "byte-order mark hides the opener", .file_name = "B.java",
         .text = "\xEF\xBB\xBF/* lic\n * text\n */\nx\n",
         .kept = {"\xEF\xBB\xBF/* lic\n", " * text\n", " */\n", "x\n"}},
        {.name = "python drops first-column hashes only", .file_name = "a.py",
         .text = "#!/usr/bin/env python\n# -*- coding: utf-8 -*-\n\ndef f():\n    # c\n    pass\n",
         .kept = {"\n", "def f():\n", "    # c\n", "    pass\n"}, .comment = 2},
        {.name = "xml: first-column comment, blank inside and outside", .file_name = "a.xml",
         .text = "<!--\n\nx -->\n\n  <!-- y -->\n<a/>\n", .kept = {"  <!-- y -->\n", "<a/>\n"},
         .blank = 1, .comment = 3},
        {.name = "html block opened by <!-- ends at -->", .file_name = "a.html",
         .text = "<p>\n  <!-- a\n  b */\n  c -->\n<b>\n", .kept = {"<p>\n", "<b>\n"}, .comment = 3},
        {.name = "html block opened by /* ends at */", .file_name = "a.html",
         .text = "/* a\n b -->\n */\n<b>\n", .kept = {"<b>\n"}, .comment = 3},
        {.name = "php block opened by <!-- ends at -->", .file_name = "a.php",
         .text = "<?php\n<!--\n\n x\n-->\n$y = 1;\n", .kept = {"<?php\n", "$y = 1;\n"}, .blank = 1,
         .comment = 3},
        {.name = "empty chain keeps everything", .file_name = "a.rs",
         .text = "// c\n\n/* b */\nfn x\n", .kept = {"// c\n", "\n", "/* b */\n", "fn x\n"}},
        {.name = "empty file", .file_name = "a.java", .text = "", .kept = {}},
    };
    for (const auto& c : cases) {
        const Outcome outcome = read_through_registry(c.file_name, c.text);
        EXPECT_THAT(outcome.kept, ElementsAreArray(c.kept)) << c.name;
        EXPECT_EQ(outcome.blank, c.blank) << c.name;
        EXPECT_EQ(outcome.comment, c.comment) << c.name;
    }
}

TEST(Chains, OneLineCommentLeavesTheFlagClearInEveryCStyleChain) {
    for (const std::string name : {"a.cpp", "a.cs", "a.css", "a.dart", "a.go", "a.html",
                                   "a.java", "a.js", "a.kt", "a.m", "a.php", "a.swift", "a.ts"}) {
        for (const std::string line : {"/* x */\n", "/**/\n", "/*/\n"}) {
            const Outcome outcome = read_through_registry(name, line);
            EXPECT_TRUE(outcome.kept.empty()) << name << line;
            EXPECT_EQ(outcome.comment, 1) << name << line;
            EXPECT_FALSE(outcome.open_block) << name << line;
        }
    }
}

TEST(Chains, BlockStateDoesNotCarryOverToTheNextFile) {
    const testing::TempDir dir;
    const FileProcessor registry;
    FileInfo first(dir.write("a.java", "/* open\nx\n"), "a.java", ".java");
    FileInfo second(dir.write("b.java", "y\n"), "b.java", ".java");
    // The empty loop is needed: walking the lines is what runs the filters and sets the flag
    // checked below.
    for ([[maybe_unused]] auto line : registry.process(first)) {
    }
    EXPECT_TRUE(first.is_in_comment_block());
    std::vector<std::string> kept;
    // Both files end in .java and use the same processor, so "y" would be dropped if the open
    // block were remembered there.
    for (auto line : registry.process(second)) kept.emplace_back(line);
    EXPECT_THAT(kept, ElementsAreArray({"y\n"}));
}

// A filter that records what reaches it, to show where a chain stops.
class RecordingFilter final : public LineFilterBase {
public:
    explicit RecordingFilter(std::vector<std::string>& seen) : seen_(seen) {}
    FilterResult filter(FileInfo&, std::string_view line) const override {
        // filter() is const, but the vector is reached through a reference and can still grow.
        seen_.emplace_back(line);
        return {line, false};
    }

private:
    // Not owned: the vector has to outlive the filter, which is why the test declares it before
    // the processor.
    std::vector<std::string>& seen_;
};

TEST(Chains, DroppedLineStopsTheChainAndLaterFiltersSeeTheStrippedText) {
    std::vector<std::string> seen;
    FileProcessorBase processor;
    processor.add_filter(std::make_unique<BlankLineFilter>());
    processor.add_filter(std::make_unique<RecordingFilter>(seen));
    // process_line() works on the text it is given, so no file named "f" has to exist.
    FileInfo file("f", "f", "");
    // The blank filter drops this line, so the recorder never sees it. The next line passes, and
    // the recorder gets "x" without its blanks and line end.
    EXPECT_FALSE(processor.process_line(file, "  \t\n"));
    EXPECT_TRUE(processor.process_line(file, "  x  \n"));
    EXPECT_THAT(seen, ElementsAreArray({"x"}));
    EXPECT_EQ(file.blank_lines(), 1);
    EXPECT_EQ(file.comment_lines(), 0);
}

TEST(Chains, EmptyChainKeepsEveryLineAndCountsNothing) {
    const FileProcessorBase processor;
    FileInfo file("f", "f", "");
    // Includes text that other chains would drop, a block opener that must leave no trace, and an
    // empty string.
    for (const std::string line : {"\n", "// x\n", "/*\n", ""}) {
        EXPECT_TRUE(processor.process_line(file, line));
    }
    EXPECT_EQ(file.blank_lines() + file.comment_lines(), 0);
}

}  // namespace
}  // namespace velloran
