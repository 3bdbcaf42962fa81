// A line given in pieces classifies exactly as the whole line: on valid UTF-8 text in a
// language picked by the first byte, each line's kind from add_piece and end_pieces (pieces
// of a size the first byte picks, cut only between characters, and the whole line as one
// piece) equals classify()'s, and the lines after it read the same state: the state carried
// to the next line (open blocks, strings, here-documents, brackets) is equal, and the kinds of
// the language's block closes, each followed by a line of code, match too.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "languages/comment_lines.hpp"
#include "languages/language_table.hpp"
#include "text/utf8.hpp"

namespace {

using velloran::languages::CommentLines;
using velloran::languages::Language;
using velloran::languages::LineKind;

void check(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

// "x" is code only outside blocks (and, in literate Haskell, inside a code section); each
// close ends one level.
std::string state_probe(const Language& language) {
    std::string probe = "x";
    for (const auto& block : language.block_comments) {
        if (block.open.empty()) break;
        for (int level = 0; level < 2; ++level) {
            probe.append("\n").append(block.close).append("\nx");
        }
    }
    return probe;
}

std::vector<LineKind> probe_kinds(CommentLines classifier, std::string_view probe) {
    std::vector<LineKind> kinds;
    for (const std::string_view line : lines_of(probe)) kinds.push_back(classifier.classify(line));
    return kinds;
}

void add_pieces(CommentLines& classifier, std::string_view line, std::size_t size) {
    while (!line.empty()) {
        std::size_t end = std::min(size, line.size());
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
        classifier.add_piece(line.substr(0, end));
        line.remove_prefix(end);
    }
}

void compare(const Language& language, const std::vector<std::string_view>& lines,
             std::size_t piece_size) {
    const std::string probe = state_probe(language);
    CommentLines whole(language);
    CommentLines in_pieces(language);
    for (const std::string_view line : lines) {
        const LineKind expected = whole.classify(line);
        add_pieces(in_pieces, line, piece_size);
        check(in_pieces.end_pieces() == expected);
        check(whole.carried() == in_pieces.carried());
        check(probe_kinds(whole, probe) == probe_kinds(in_pieces, probe));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (velloran::utf8::find_malformation(text)) return -1;  // not valid text: not of interest
    const auto languages = velloran::languages::languages();
    // Both from the first byte: each language meets three or four of the sizes.
    const Language& language = languages[data[0] % languages.size()];
    const std::size_t piece_size = 1 + data[0] % 7;
    const std::vector<std::string_view> lines = lines_of(text);
    compare(language, lines, piece_size);
    compare(language, lines, text.size() + 1);
    return 0;
}
