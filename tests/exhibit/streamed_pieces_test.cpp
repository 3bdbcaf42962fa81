// Every step that looks at a file too large to hold takes it in pieces: each must give what
// it gives the whole text, wherever the pieces are cut.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exhibit/duplicate_files.hpp"
#include "layout/line_layout.hpp"
#include "platform/regular_file.hpp"
#include "reading/source_text_stream.hpp"
#include "selection/machine_made_text.hpp"
#include "support/gbk_source.hpp"
#include "support/temp_dir.hpp"
#include "text/source_decoding.hpp"
#include "text/streamed_lines.hpp"
#include "text/text_lines.hpp"

namespace velloran {
namespace {

bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// `text` cut into pieces of about `size` bytes, each ending on a character boundary.
std::vector<std::string_view> pieces_of(std::string_view text, std::size_t size) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        std::size_t cut = std::min(size, text.size());
        while (cut < text.size() && !starts_character(text[cut])) ++cut;
        pieces.push_back(text.substr(0, cut));
        text.remove_prefix(cut);
    }
    return pieces;
}

const std::vector<std::string>& texts() {
    static const std::vector<std::string> all = {
        "",
        "one line",
        "a\nb\n",
        "a\r\nb\rc\n\r\n\n\r\rd",
        "\r\n\r\n",
        "trailing\r",
        "中文\t行\n" + std::string(700, 'w') + "\n短\n",
        std::string(310, 'x') + "\n" + std::string(40, 'y') + "\n" + std::string(320, 'z'),
        "é\r" + std::string(90, 'e') + "\r\n" + std::string(12, '\t') + "末",
    };
    return all;
}

const std::vector<std::size_t>& piece_sizes() {
    static const std::vector<std::size_t> all = {1, 2, 3, 5, 64, 100000};
    return all;
}

// Collects lines, joining a long line's pieces, and checks that no long line is held whole.
struct Collected {
    std::size_t longest_held;
    std::vector<std::string> lines;
    std::string long_line;
    bool in_long_line = false;

    void line(std::string_view text) {
        EXPECT_FALSE(in_long_line);
        EXPECT_LE(text.size(), longest_held);
        lines.emplace_back(text);
    }
    void piece(std::string_view text) {
        EXPECT_LE(text.size(), longest_held + 3);
        in_long_line = true;
        long_line += text;
    }
    void end_of_long_line() {
        EXPECT_TRUE(in_long_line);
        lines.push_back(std::move(long_line));
        long_line.clear();
        in_long_line = false;
    }
};

TEST(StreamedPieces, LinesSplitAsTheWholeTextSplits) {
    for (const std::string& text : texts()) {
        std::vector<std::string> whole;
        text::for_each_line(text, [&](std::string_view line) { whole.emplace_back(line); });
        for (const std::size_t longest_held : {std::size_t{4}, std::size_t{7}, std::size_t{300}}) {
            for (const std::size_t size : piece_sizes()) {
                text::StreamedLines lines(longest_held);
                Collected collected{.longest_held = longest_held, .lines = {}, .long_line = {}};
                for (const std::string_view piece : pieces_of(text, size)) lines.add(piece, collected);
                lines.finish(collected);
                EXPECT_EQ(collected.lines, whole)
                    << "text " << text.substr(0, 20) << ", held " << longest_held << ", pieces of " << size;
            }
        }
    }
}

TEST(StreamedPieces, MinifiedTextAndContentKeysAsForTheWholeText) {
    std::vector<std::string> cases = texts();
    cases.push_back(std::string(400, 'm') + "\n" + std::string(100, 'n'));
    cases.push_back("// banner\n" + std::string(1000, 'm'));
    cases.push_back(std::string(200, 'a') + "\n" + std::string(301, 'b') + "\n" + std::string(150, 'c'));
    for (const std::string& text : cases) {
        for (const std::size_t size : piece_sizes()) {
            selection::MinifiedTextMeter meter;
            exhibit::DuplicateFiles::Keyer keyer;
            for (const std::string_view piece : pieces_of(text, size)) {
                meter.add(piece);
                keyer.add(piece);
            }
            EXPECT_EQ(meter.is_minified(), selection::is_minified_text(text)) << text.substr(0, 20);
            EXPECT_TRUE(keyer.key() == exhibit::DuplicateFiles::key_of(text)) << text.substr(0, 20);
        }
    }
}

TEST(StreamedPieces, ALineLaidOutInPiecesGivesItsPrintedLines) {
    const layout::LineLayout layout(85);
    for (const std::string& text : texts()) {
        text::for_each_line(text, [&](std::string_view line) {
            layout::PrintedLines whole;
            layout.lay_out(line, whole);
            for (const std::size_t size : piece_sizes()) {
                std::vector<std::string> printed(1);
                layout::LineLayout::Position position;
                for (const std::string_view piece : pieces_of(line, size)) {
                    layout.lay_out_piece(
                        piece, position, [&](std::string_view text) { printed.back() += text; },
                        [&] { printed.emplace_back(); });
                }
                ASSERT_EQ(printed.size(), whole.size()) << line.substr(0, 20) << ", pieces of " << size;
                for (std::size_t i = 0; i < printed.size(); ++i) EXPECT_EQ(printed[i], whole[i]);
            }
        });
    }
}

std::string read_stream(const std::string& path, const std::string& encoding, std::size_t block,
                        std::optional<text::UndecodableSource>& fault) {
    auto opened = open_regular_file(path.c_str(), OpenWait::never_wait);
    EXPECT_TRUE(opened.has_value());
    SourceTextStream stream(path, opened.value().fd.get(), encoding, block);
    std::string text;
    for (std::string_view piece = stream.next(); !piece.empty(); piece = stream.next()) {
        EXPECT_LE(piece.size(), 4 * 2 * block);
        text += piece;
    }
    fault = stream.fault();
    return text;
}

// UTF-8 is checked as decoding checks it; other text is converted as decoding converts it.
TEST(StreamedPieces, AFileReadInBlocksGivesTheTextOrTheFaultDecodingGives) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Utf8", "中文\r\n行 é\n" + std::string(50, 'x') + "末尾"},
        {"Utf8WithMark", "\xEF\xBB\xBFint a;\n"},
        {"NotUtf8", "ok\r\nok\n\rstill \xE4\xB8 no"},
        {"CutShort", "abc\n\xF0\x9F\x98"},
        {"Gbk", std::string(testing::gbk_source)},
        {"Utf16WithMark", std::string("\xFF\xFE/\0*\0\n\0\x2D\x4E", 10)},
        {"Latin", "caf\xE9\n\xE9t\xE9\n"},
    };
    const auto without_mark = [](std::string_view text) {
        return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        const std::string path = dir.write("f.txt", c.bytes);
        const auto utf8_fault = text::find_utf8_fault(c.bytes);
        const text::SourceDecoding decoded = text::decode_source(c.bytes);
        for (const std::size_t block : {std::size_t{8}, std::size_t{9}, std::size_t{13}, std::size_t{4096}}) {
            const std::string where = std::string(c.name) + " in blocks of " + std::to_string(block);
            std::optional<text::UndecodableSource> fault;
            const std::string as_utf8 = read_stream(path, "UTF-8", block, fault);
            if (!utf8_fault) {
                ASSERT_FALSE(fault) << where;
                EXPECT_EQ(as_utf8, without_mark(c.bytes)) << where;
                continue;
            }
            ASSERT_TRUE(fault) << where;
            EXPECT_EQ(fault->line_number, utf8_fault->line_number) << where;
            EXPECT_EQ(fault->byte_offset, utf8_fault->byte_offset) << where;
            EXPECT_EQ(fault->reason, utf8_fault->reason) << where;
            const auto& whole = std::get<text::DecodedSource>(decoded);
            const std::string converted = read_stream(path, whole.encoding, block, fault);
            ASSERT_FALSE(fault) << where << " from " << whole.encoding;
            EXPECT_EQ(converted, whole.text(c.bytes)) << where << " from " << whole.encoding;
        }
    }
}

}  // namespace
}  // namespace velloran
