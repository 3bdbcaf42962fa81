#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velloran::text {

// A source file's text in UTF-8 and the encoding that its bytes were written in.
struct DecodedSource {
    // "UTF-8", or the encoding the text was converted from: "GB18030", "Big5", "UTF-16LE",
    // "UTF-16BE", "windows-1252", "ISO-8859-1", ...
    std::string encoding;
    // The converted text; none when the bytes were UTF-8 already and serve as they are.
    std::optional<std::string> converted;

    bool is_utf8() const noexcept { return !converted; }
    // The text in UTF-8: `bytes` (what was decoded) itself, or the converted text.
    std::string_view text(std::string_view bytes) const noexcept {
        return converted ? std::string_view(*converted) : bytes;
    }
};

// Bytes that fit no encoding: where the first faulty sequence starts and what is wrong.
struct UndecodableSource {
    // Line feed, carriage return + line feed and a lone carriage return each end a line,
    // as in the line reader.
    std::uint64_t line_number = 1;
    std::uint64_t byte_offset = 0;  // in the bytes as given
    std::string reason;             // "byte that never occurs in UTF-8", ...
};

using SourceDecoding = std::variant<DecodedSource, UndecodableSource>;

// The text of a whole file, whatever encoding it was saved in. The rules, in order:
//  1. Valid UTF-8 (with or without a byte order mark) is kept as it is, byte for byte.
//  2. A UTF-16 byte order mark selects UTF-16 in that byte order; the mark is dropped.
//  3. Other text holding a NUL byte is no text: it fails where it stops being UTF-8.
//  4. uchardet guesses the charset (see guess_charset). A guessed East Asian set (GB18030,
//     Big5, EUC-JP, ...) is taken only when the bytes do not look Western (half or more of
//     the bytes above 0x7F standing alone between ASCII bytes) and the converted text reads
//     as East Asian (three in four of its non-ASCII characters in those scripts or their
//     punctuation); otherwise the text is windows-1252. Bytes that are invalid in the set,
//     after a start that reads as East Asian, fail.
//  5. A guessed Latin-script set (ISO-8859-1, windows-1250, ...) is taken as guessed.
//  6. Any other guess (a Cyrillic or Greek set, say) is taken unless the text looks
//     Western; text that looks Western, or that uchardet finds no set for, is windows-1252.
// Line ends stay as they are; text converted from UTF-16 loses its byte order mark only.
SourceDecoding decode_source(std::string_view bytes);

// Rules 4 to 6 alone: the text of `bytes` (not UTF-8, no byte order mark, no NUL byte) in
// the charset guessed for them.
SourceDecoding decode_by_guess(std::string_view bytes);

// The name iconv knows an encoding by, for an encoding that DecodedSource names.
std::string converter_name(std::string_view encoding);

// Where `bytes` stop being UTF-8, as decode_source reports bytes that fit no encoding; none
// when they are UTF-8 throughout.
std::optional<UndecodableSource> find_utf8_fault(std::string_view bytes);

}  // namespace velloran::text
