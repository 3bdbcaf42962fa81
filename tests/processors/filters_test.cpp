/*
 * Feeds single lines to the line filters and checks the text passed on, whether the line was
 * dropped, and how the file's record changed. A filter keeps no state between lines: the counters,
 * the open block and the marker that ends it are held in the FileInfo handed to each call. The
 * table covers one filter and one line at a time, on a fresh record, while the last test lets two
 * filters take turns on one record to show that they share the open block.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "file_info.hpp"
#include "processors/filters/blank_line_filter.hpp"
#include "processors/filters/c_style_comment_block_filter.hpp"
#include "processors/filters/comment_block_filter.hpp"
#include "processors/filters/double_hyphen_comment_filter.hpp"
#include "processors/filters/double_slash_comment_filter.hpp"
#include "processors/filters/hash_comment_filter.hpp"
#include "processors/filters/html_comment_block_filter.hpp"

namespace velloran {
namespace {

// One call of one filter: the state before it, the line, and the result and state expected after
// it. Fields left out expect no drop, no counts and no open block.
struct FilterCase {
    std::string name;
    // Shared because many cases use the same filter object, and one that remembered earlier lines
    // would upset the cases after it.
    std::shared_ptr<LineFilterBase> filter;
    std::string line;
    bool in_block_before = false;
    // Checked for dropped lines too. The comment filters hand back the line unchanged, with its
    // line end, and only the blank filter shortens it.
    std::string passed_on;
    bool dropped = false;
    int blank = 0;
    int comment = 0;
    bool in_block_after = false;
    // Has an effect only together with in_block_before; otherwise no block is opened and the
    // marker goes unused.
    std::string_view open_block_end = "*/";  // of the block open before the line
};

// Puts a new record inside a block without running an opener through a filter, so a case about
// closing depends on no other filter. The path "f" is never read.
FileInfo record_in_state(bool in_block, std::string_view end_marker) {
    FileInfo file("f", "f", "");
    if (in_block) file.mark_comment_block_start(end_marker);
    return file;
}

TEST(LineFilters, EachRuleOnOneLine) {
    const auto blank = std::make_shared<BlankLineFilter>();
    const auto c_style = std::make_shared<CStyleCommentBlockFilter>();
    const auto html = std::make_shared<HtmlCommentBlockFilter>();
    const auto block = std::make_shared<CommentBlockFilter>();
    const auto slash = std::make_shared<DoubleSlashCommentFilter>();
    const auto hash = std::make_shared<HashCommentFilter>();
    const auto hyphen = std::make_shared<DoubleHyphenCommentFilter>();
    const std::vector<FilterCase> cases = {
        {.name = "blanks and tabs", .filter = blank, .line = " \t \n", .passed_on = "",
         .dropped = true, .blank = 1},
        {.name = "empty text", .filter = blank, .line = "", .passed_on = "", .dropped = true,
         .blank = 1},
        {.name = "form feed is text", .filter = blank, .line = "\f\n", .passed_on = "\f"},
        {.name = "CR, NBSP, U+3000, BOM are text", .filter = blank,
         .line = "\r\xC2\xA0\xE3\x80\x80\xEF\xBB\xBF\n",
         .passed_on = "\r\xC2\xA0\xE3\x80\x80\xEF\xBB\xBF"},
        {.name = "strips both ends", .filter = blank, .line = "\t  x = 1;  \n",
         .passed_on = "x = 1;"},
        {.name = "blank inside a block", .filter = blank, .line = "\n", .in_block_before = true,
         .passed_on = "", .dropped = true, .blank = 1, .in_block_after = true},

        {.name = "one-line block", .filter = c_style, .line = "/* x */\n", .passed_on = "/* x */\n",
         .dropped = true, .comment = 1},
        {.name = "empty block", .filter = c_style, .line = "/**/", .passed_on = "/**/",
         .dropped = true, .comment = 1},
        {.name = "slash star slash", .filter = c_style, .line = "/*/\n", .passed_on = "/*/\n",
         .dropped = true, .comment = 1},
        {.name = "opens a block", .filter = c_style, .line = "/** doc\n", .passed_on = "/** doc\n",
         .dropped = true, .comment = 1, .in_block_after = true},
        {.name = "code after the close", .filter = c_style, .line = "/* a */ int x;\n",
         .passed_on = "/* a */ int x;\n", .dropped = true, .comment = 1, .in_block_after = true},
        {.name = "indented opener", .filter = c_style, .line = "  /* x */\n",
         .passed_on = "  /* x */\n"},
        {.name = "lone close outside", .filter = c_style, .line = "*/\n", .passed_on = "*/\n"},
        {.name = "inside", .filter = c_style, .line = "text\n", .in_block_before = true,
         .passed_on = "text\n", .dropped = true, .comment = 1, .in_block_after = true},
        {.name = "close with trailing blanks", .filter = c_style, .line = "  end */ \t\n",
         .in_block_before = true, .passed_on = "  end */ \t\n", .dropped = true, .comment = 1},
        {.name = "close followed by code", .filter = c_style, .line = "*/ int y;\n",
         .in_block_before = true, .passed_on = "*/ int y;\n", .dropped = true, .comment = 1,
         .in_block_after = true},
        {.name = "close without line end", .filter = c_style, .line = "*/", .in_block_before = true,
         .passed_on = "*/", .dropped = true, .comment = 1},

        {.name = "html one-line", .filter = html, .line = "<!-- x -->\n",
         .passed_on = "<!-- x -->\n", .dropped = true, .comment = 1},
        {.name = "html opens", .filter = html, .line = "<!--\n", .passed_on = "<!--\n",
         .dropped = true, .comment = 1, .in_block_after = true},
        {.name = "html closes", .filter = html, .line = "x -->\n", .in_block_before = true,
         .passed_on = "x -->\n", .dropped = true, .comment = 1, .open_block_end = "-->"},
        {.name = "html indented", .filter = html, .line = " <!-- x -->\n",
         .passed_on = " <!-- x -->\n"},

        {.name = "block filter inside", .filter = block, .line = "x\n", .in_block_before = true,
         .passed_on = "x\n", .dropped = true, .comment = 1, .in_block_after = true},
        {.name = "block filter outside", .filter = block, .line = "/* x\n", .passed_on = "/* x\n"},

        {.name = "double slash", .filter = slash, .line = "// x\n", .passed_on = "// x\n",
         .dropped = true, .comment = 1},
        {.name = "double slash after code", .filter = slash, .line = "x; // y\n",
         .passed_on = "x; // y\n"},
        {.name = "double slash indented", .filter = slash, .line = "  // x\n",
         .passed_on = "  // x\n"},
        {.name = "hash", .filter = hash, .line = "#!/usr/bin/env python\n",
         .passed_on = "#!/usr/bin/env python\n", .dropped = true, .comment = 1},
        {.name = "hash indented", .filter = hash, .line = "    # x\n", .passed_on = "    # x\n"},
        {.name = "double hyphen", .filter = hyphen, .line = "-- x\n", .passed_on = "-- x\n",
         .dropped = true, .comment = 1},
        {.name = "single hyphen", .filter = hyphen, .line = "- x\n", .passed_on = "- x\n"},
    };
    for (const auto& c : cases) {
        // A new record for each case keeps the expected counts absolute: a single call adds at
        // most one.
        FileInfo file = record_in_state(c.in_block_before, c.open_block_end);
        const FilterResult result = c.filter->filter(file, c.line);
        // A mismatch does not end the loop, so a single run reports all the failing cases by name.
        EXPECT_EQ(result.text, c.passed_on) << c.name;
        EXPECT_EQ(result.dropped, c.dropped) << c.name;
        EXPECT_EQ(file.blank_lines(), c.blank) << c.name;
        EXPECT_EQ(file.comment_lines(), c.comment) << c.name;
        EXPECT_EQ(file.is_in_comment_block(), c.in_block_after) << c.name;
    }
}

// The html block filter closes a block at "-->", and would not close it at "*/".
TEST(LineFilters, BlockEndsAtTheMarkerPairedWithItsOpener) {
    const HtmlCommentBlockFilter html;
    const CStyleCommentBlockFilter c_style;

    FileInfo opened_by_html("f", "f", "");
    // Opening stores "-->" in the record as the marker that ends this block.
    html.filter(opened_by_html, "<!-- a\n");
    c_style.filter(opened_by_html, "b */\n");
    EXPECT_TRUE(opened_by_html.is_in_comment_block());
    // The block is closed here by a filter of the other kind. This is what lets a chain holding
    // both filters, such as the one for .php, end an html comment although the C-style filter
    // comes first.
    c_style.filter(opened_by_html, "c -->\n");
    EXPECT_FALSE(opened_by_html.is_in_comment_block());

    FileInfo opened_by_c("f", "f", "");
    c_style.filter(opened_by_c, "/* a\n");
    html.filter(opened_by_c, "b -->\n");
    EXPECT_TRUE(opened_by_c.is_in_comment_block());
    html.filter(opened_by_c, "c */\n");
    EXPECT_FALSE(opened_by_c.is_in_comment_block());
    // The opener, the line in between and the closing line each count once, whichever filter
    // dropped them.
    EXPECT_EQ(opened_by_c.comment_lines(), 3);
}

}  // namespace
}  // namespace velloran
