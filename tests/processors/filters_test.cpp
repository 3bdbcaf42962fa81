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

struct FilterCase {
    std::string name;
    std::shared_ptr<LineFilterBase> filter;
    std::string line;
    bool in_block_before = false;
    std::string passed_on;
    bool dropped = false;
    int blank = 0;
    int comment = 0;
    bool in_block_after = false;
    std::string_view open_block_end = "*/";  // of the block open before the line
};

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
        {"blanks and tabs", blank, " \t \n", false, "", true, 1, 0, false},
        {"empty text", blank, "", false, "", true, 1, 0, false},
        {"form feed is text", blank, "\f\n", false, "\f", false, 0, 0, false},
        {"CR, NBSP, U+3000, BOM are text", blank, "\r\xC2\xA0\xE3\x80\x80\xEF\xBB\xBF\n", false,
         "\r\xC2\xA0\xE3\x80\x80\xEF\xBB\xBF", false, 0, 0, false},
        {"strips both ends", blank, "\t  x = 1;  \n", false, "x = 1;", false, 0, 0, false},
        {"blank inside a block", blank, "\n", true, "", true, 1, 0, true},

        {"one-line block", c_style, "/* x */\n", false, "/* x */\n", true, 0, 1, false},
        {"empty block", c_style, "/**/", false, "/**/", true, 0, 1, false},
        {"slash star slash", c_style, "/*/\n", false, "/*/\n", true, 0, 1, false},
        {"opens a block", c_style, "/** doc\n", false, "/** doc\n", true, 0, 1, true},
        {"code after the close", c_style, "/* a */ int x;\n", false, "/* a */ int x;\n", true,
         0, 1, true},
        {"indented opener", c_style, "  /* x */\n", false, "  /* x */\n", false, 0, 0, false},
        {"lone close outside", c_style, "*/\n", false, "*/\n", false, 0, 0, false},
        {"inside", c_style, "text\n", true, "text\n", true, 0, 1, true},
        {"close with trailing blanks", c_style, "  end */ \t\n", true, "  end */ \t\n", true, 0,
         1, false},
        {"close followed by code", c_style, "*/ int y;\n", true, "*/ int y;\n", true, 0, 1, true},
        {"close without line end", c_style, "*/", true, "*/", true, 0, 1, false},

        {"html one-line", html, "<!-- x -->\n", false, "<!-- x -->\n", true, 0, 1, false},
        {"html opens", html, "<!--\n", false, "<!--\n", true, 0, 1, true},
        {"html closes", html, "x -->\n", true, "x -->\n", true, 0, 1, false, "-->"},
        {"html indented", html, " <!-- x -->\n", false, " <!-- x -->\n", false, 0, 0, false},

        {"block filter inside", block, "x\n", true, "x\n", true, 0, 1, true},
        {"block filter outside", block, "/* x\n", false, "/* x\n", false, 0, 0, false},

        {"double slash", slash, "// x\n", false, "// x\n", true, 0, 1, false},
        {"double slash after code", slash, "x; // y\n", false, "x; // y\n", false, 0, 0, false},
        {"double slash indented", slash, "  // x\n", false, "  // x\n", false, 0, 0, false},
        {"hash", hash, "#!/usr/bin/env python\n", false, "#!/usr/bin/env python\n", true, 0, 1,
         false},
        {"hash indented", hash, "    # x\n", false, "    # x\n", false, 0, 0, false},
        {"double hyphen", hyphen, "-- x\n", false, "-- x\n", true, 0, 1, false},
        {"single hyphen", hyphen, "- x\n", false, "- x\n", false, 0, 0, false},
    };
    for (const auto& c : cases) {
        FileInfo file = record_in_state(c.in_block_before, c.open_block_end);
        const FilterResult result = c.filter->filter(file, c.line);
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
    html.filter(opened_by_html, "<!-- a\n");
    c_style.filter(opened_by_html, "b */\n");
    EXPECT_TRUE(opened_by_html.is_in_comment_block());
    c_style.filter(opened_by_html, "c -->\n");
    EXPECT_FALSE(opened_by_html.is_in_comment_block());

    FileInfo opened_by_c("f", "f", "");
    c_style.filter(opened_by_c, "/* a\n");
    html.filter(opened_by_c, "b -->\n");
    EXPECT_TRUE(opened_by_c.is_in_comment_block());
    html.filter(opened_by_c, "c */\n");
    EXPECT_FALSE(opened_by_c.is_in_comment_block());
    EXPECT_EQ(opened_by_c.comment_lines(), 3);
}

}  // namespace
}  // namespace velloran
