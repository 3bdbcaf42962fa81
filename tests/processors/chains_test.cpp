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
    const auto dot = name.rfind('.');
    FileInfo file(dir.write(name, text), name,
                  dot == std::string::npos || dot == 0 ? "" : name.substr(dot));
    Outcome outcome;
    for (const std::string_view line : registry.process(file)) outcome.kept.emplace_back(line);
    outcome.blank = file.blank_lines();
    outcome.comment = file.comment_lines();
    outcome.open_block = file.is_in_comment_block();
    return outcome;
}

struct ChainCase {
    std::string name;
    std::string file_name;
    std::string text;
    std::vector<std::string> kept;
    std::uint64_t blank;
    std::uint64_t comment;
};

TEST(Chains, WhatEachKindOfChainKeeps) {
    const std::vector<ChainCase> cases = {
        {"stripping chain drops indented comments and blank lines", "A.java",
         "class A {\n    // note\n\n  /* a\n\n   b */\n  int x;\n}\n",
         {"class A {\n", "  int x;\n", "}\n"}, 2, 3},
        {"non-stripping chain keeps indented comments and blank lines", "a.cpp",
         "int a;\n    // note\n\n  /* x */\n// top\n",
         {"int a;\n", "    // note\n", "\n", "  /* x */\n"}, 0, 1},
        {"non-stripping chain counts blank lines in a block as comments", "a.ts",
         "/*\n\n*/\nlet x;\n", {"let x;\n"}, 0, 3},
        {"code after a closing marker keeps the block open", "a.go",
         "/* a\n*/ b()\nc()\n*/\nd()\n", {"d()\n"}, 0, 4},
        {"a line opening, closing and then coding opens a block", "a.cs",
         "/* a */ int x;\nint y;\n*/\nint z;\n", {"int z;\n"}, 0, 3},
        {"closing line without a line end", "a.dart", "/*\nx\n*/", {}, 0, 3},
        {"indented close with trailing blanks", "a.kt", "/*\n x\n   */  \t\nval y\n",
         {"val y\n"}, 0, 3},
        {"a block that never closes drops the rest", "a.swift", "a\n/*\nb\n\nc\n", {"a\n"}, 1,
         3},
        {"byte-order mark hides the opener", "B.java", "\xEF\xBB\xBF/* lic\n * text\n */\nx\n",
         {"\xEF\xBB\xBF/* lic\n", " * text\n", " */\n", "x\n"}, 0, 0},
        {"python drops first-column hashes only", "a.py",
         "#!/usr/bin/env python\n# -*- coding: utf-8 -*-\n\ndef f():\n    # c\n    pass\n",
         {"\n", "def f():\n", "    # c\n", "    pass\n"}, 0, 2},
        {"xml: first-column comment, blank inside and outside", "a.xml",
         "<!--\n\nx -->\n\n  <!-- y -->\n<a/>\n", {"  <!-- y -->\n", "<a/>\n"}, 1, 3},
        {"html block opened by <!-- ends at -->", "a.html",
         "<p>\n  <!-- a\n  b */\n  c -->\n<b>\n", {"<p>\n", "<b>\n"}, 0, 3},
        {"html block opened by /* ends at */", "a.html", "/* a\n b -->\n */\n<b>\n", {"<b>\n"},
         0, 3},
        {"php block opened by <!-- ends at -->", "a.php",
         "<?php\n<!--\n\n x\n-->\n$y = 1;\n", {"<?php\n", "$y = 1;\n"}, 1, 3},
        {"empty chain keeps everything", "a.rs", "// c\n\n/* b */\nfn x\n",
         {"// c\n", "\n", "/* b */\n", "fn x\n"}, 0, 0},
        {"empty file", "a.java", "", {}, 0, 0},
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
    for ([[maybe_unused]] auto line : registry.process(first)) {
    }
    EXPECT_TRUE(first.is_in_comment_block());
    std::vector<std::string> kept;
    for (auto line : registry.process(second)) kept.emplace_back(line);
    EXPECT_THAT(kept, ElementsAreArray({"y\n"}));
}

// A filter that records what reaches it, to show where a chain stops.
class RecordingFilter final : public LineFilterBase {
public:
    explicit RecordingFilter(std::vector<std::string>& seen) : seen_(seen) {}
    FilterResult filter(FileInfo&, std::string_view line) const override {
        seen_.emplace_back(line);
        return {line, false};
    }

private:
    std::vector<std::string>& seen_;
};

TEST(Chains, DroppedLineStopsTheChainAndLaterFiltersSeeTheStrippedText) {
    std::vector<std::string> seen;
    FileProcessorBase processor;
    processor.add_filter(std::make_unique<BlankLineFilter>());
    processor.add_filter(std::make_unique<RecordingFilter>(seen));
    FileInfo file("f", "f", "");
    EXPECT_FALSE(processor.process_line(file, "  \t\n"));
    EXPECT_TRUE(processor.process_line(file, "  x  \n"));
    EXPECT_THAT(seen, ElementsAreArray({"x"}));
    EXPECT_EQ(file.blank_lines(), 1);
    EXPECT_EQ(file.comment_lines(), 0);
}

TEST(Chains, EmptyChainKeepsEveryLineAndCountsNothing) {
    const FileProcessorBase processor;
    FileInfo file("f", "f", "");
    for (const std::string line : {"\n", "// x\n", "/*\n", ""}) {
        EXPECT_TRUE(processor.process_line(file, line));
    }
    EXPECT_EQ(file.blank_lines() + file.comment_lines(), 0);
}

}  // namespace
}  // namespace velloran
