/*
 * Checks how source bytes of unknown encoding are turned into UTF-8 or refused. Each test passes
 * raw bytes to the decoder and looks at which alternative of the returned variant it got: a
 * decoded source, whose text is asked for by passing the same bytes again, or a fault with its
 * place and reason. Tables hold the exact expectations; for short or damaged input, where the
 * guess may vary, the tests pin only a property of the text.
 */
#include "text/source_decoding.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "support/latin1_readings.hpp"
#include "text/script_evidence.hpp"
#include "text/utf8.hpp"

namespace velloran::text {
namespace {

// The byte sequences are written out so that the test holds each encoding's real bytes;
// the comment beside each gives the text in UTF-8.
const struct DecodedCase {
    std::string name;
    // Where a hex escape is followed by a letter that is also a hex digit, the literal is split,
    // as in "\xDF" "e", or the escape would swallow the letter. Bytes with NULs are built with an
    // explicit length, since the string would otherwise end at the first one.
    std::string bytes;
    std::string encoding;  // "Latin-1" for any of testing::latin1_readings
    std::string text;  // the text in UTF-8
} decoded_cases[] = {
    {.name = "GBK comments and strings",
     .bytes = "#include <stdio.h>\n"
              "/* \xBC\xC6\xCB\xE3\xC1\xBD\xB8\xF6\xD5\xFB\xCA\xFD\xB5\xC4\xBA\xCD */\n"
              "int main(void) {\n"
              "    printf(\"\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD\xE7\\n\");  "
              "// \xB4\xF2\xD3\xA1\xCE\xCA\xBA\xF2\xD3\xEF\n"
              "    return 0;\n"
              "}\n",
     .encoding = "GB18030",
     .text = "#include <stdio.h>\n"
             "/* 计算两个整数的和 */\n"
             "int main(void) {\n"
             "    printf(\"你好，世界\\n\");  // 打印问候语\n"
             "    return 0;\n"
             "}\n"},
    // Given once, these few Chinese bytes make uchardet guess a Greek set.
    {.name = "one GBK comment among code",
     .bytes = "int main() {\r\n    // \xB3\xF5\xCA\xBC\xBB\xAF\xB1\xE4\xC1\xBF\r\n"
              "    int x = 0;\r\n    return x;\r\n}\r\n",
     .encoding = "GB18030",
     .text = "int main() {\r\n    // 初始化变量\r\n    int x = 0;\r\n    return x;\r\n}\r\n"},
    {.name = "Big5",
     .bytes = "public class A {\n    /** \xA8\xCF\xA5\xCE\xAA\xCC\xA6\x57\xBA\xD9 */\n"
              "    private String name;\n"
              "    /** \xA8\xFA\xB1\x6F\xA8\xCF\xA5\xCE\xAA\xCC\xAA\xBA\xA6\x57\xBA\xD9 */\n"
              "    public String getName() { return name; }\n}\n",
     .encoding = "Big5",
     .text = "public class A {\n    /** 使用者名稱 */\n    private String name;\n"
             "    /** 取得使用者的名稱 */\n    public String getName() { return name; }\n}\n"},
    {.name = "Latin-1 German and French comments",
     .bytes = "/* Berechnet die Gr\xF6\xDF" "e der Tabelle: caf\xE9, na\xEFve, tr\xE8s bien. */\n"
              "int groesse(void) {\n    return 42; // Gr\xF6\xDF" "e\n}\n",
     .encoding = "Latin-1",
     .text = "/* Berechnet die Größe der Tabelle: café, naïve, très bien. */\n"
             "int groesse(void) {\n    return 42; // Größe\n}\n"},
    {.name = "Latin-1 word whose letters GB18030 reads as one character",
     .bytes = "// Gr\xF6\xDF" "e\nint x;\n",
     .encoding = "Latin-1",
     .text = "// Größe\nint x;\n"},
    {.name = "a lone Latin-1 letter that uchardet takes for a DOS code page",
     .bytes = "na\xEFve",
     .encoding = "windows-1252",
     .text = "naïve"},
    {.name = "windows-1252 quotation marks and dashes",
     .bytes = "/* L\x92\xE9l\xE8ve a dit \x93" "bonjour\x94 \x85 */\n",
     .encoding = "windows-1252",
     .text = "/* L’élève a dit “bonjour” … */\n"},
    {.name = "UTF-16LE with its byte order mark",
     .bytes = std::string("\xFF\xFEi\0=\0\x2D\x4E;\0\r\0\n\0", 14),
     .encoding = "UTF-16LE",
     .text = "i=中;\r\n"},
    {.name = "UTF-16BE with its byte order mark",
     .bytes = std::string("\xFE\xFF\0i\0=\x4E\x2D\0;\0\n", 12),
     .encoding = "UTF-16BE",
     .text = "i=中;\n"},
};

TEST(SourceDecoding, ConvertsEachEncodingToUtf8) {
    for (const auto& c : decoded_cases) {
        const SourceDecoding outcome = decode_source(c.bytes);
        const auto* decoded = std::get_if<DecodedSource>(&outcome);
        // The message is evaluated only when the assertion fails; on a decoded outcome this
        // std::get would throw.
        ASSERT_NE(decoded, nullptr) << c.name << ": "
                                    << std::get<UndecodableSource>(outcome).reason;
        // Several encodings read these bytes alike, so any name in the list will do, while the
        // text below must still match exactly.
        if (c.encoding == "Latin-1") {
            EXPECT_THAT(testing::latin1_readings, ::testing::Contains(decoded->encoding))
                << c.name;
        } else {
            EXPECT_EQ(decoded->encoding, c.encoding) << c.name;
        }
        ASSERT_FALSE(decoded->is_utf8()) << c.name;
        EXPECT_EQ(decoded->text(c.bytes), c.text) << c.name;
        EXPECT_FALSE(utf8::find_malformation(decoded->text(c.bytes))) << c.name;
    }
}

// The inputs cover the empty text, multi-byte characters, a byte order mark and a NUL inside the
// text, which alone does not make a source undecodable.
TEST(SourceDecoding, KeepsUtf8AsItIs) {
    const std::string texts[] = {"", "int x; // 中文注释\r\n", "\xEF\xBB\xBFint x;\n",
                                 std::string("a\0b", 3)};
    for (const std::string& bytes : texts) {
        const SourceDecoding outcome = decode_source(bytes);
        const auto* decoded = std::get_if<DecodedSource>(&outcome);
        ASSERT_NE(decoded, nullptr) << ::testing::PrintToString(bytes);
        EXPECT_EQ(decoded->encoding, "UTF-8");
        EXPECT_TRUE(decoded->is_utf8());
        // Comparing addresses shows that the text is a view into the caller's bytes, starting at
        // the first one, so a UTF-8 byte order mark stays in it. The bytes must therefore outlive
        // the view.
        EXPECT_EQ(decoded->text(bytes).data(), bytes.data()) << "the bytes are not copied";
    }
}

// Accented letters that GB18030 or Big5 would also read, as Chinese characters, when two
// stand side by side; short texts, on which uchardet's guesses wander most.
TEST(SourceDecoding, LatinOneTextNeverComesOutEastAsian) {
    const std::string texts[] = {
        "// Gr\xF6\xDF" "e\n",
        "na\xEFve",
        "caf\xE9",
        "// \xC9\xC0\xC8\xD9 \xE9\xE0\xE8\xF9\n",  // ÉÀÈÙ éàèù
        "\xC4\xD6\xDC\xDF\xE4\xF6\xFC\n",          // ÄÖÜßäöü
        "// M\xFC\xDFiggang, Gr\xF6\xDF" "e, F\xFC\xDF" "e, Ma\xDFst\xE4" "be\n",
    };
    for (const std::string& bytes : texts) {
        const SourceDecoding outcome = decode_source(bytes);
        const auto* decoded = std::get_if<DecodedSource>(&outcome);
        ASSERT_NE(decoded, nullptr) << ::testing::PrintToString(bytes);
        // The encoding's name is left open; what counts is the share of East Asian characters.
        // Read as GB18030, the pair F6 DF would be one Chinese character and the whole non-ASCII
        // content; read as Latin-1 it is ö and ß, none of it East Asian.
        EXPECT_FALSE(reads_as_east_asian(decoded->text(bytes)))
            << decoded->encoding << ": " << decoded->text(bytes);
    }
}

// Text mostly of well-formed four-byte sequences with one whose lead byte lies beyond
// U+10FFFF: uchardet calls it UTF-8, and iconv, asked to read it so, copied the faulty
// sequence through into the text.
TEST(SourceDecoding, TextNearlyUtf8ComesOutAsValidUtf8) {
    // The faulty sequence is F7 B3 A1 BF, which would decode to U+1F387F; its neighbours starting
    // with F1 are well formed.
    const std::string bytes =
        "UC-Km-KmR#KmR\xF1\xB3\xA3\xBF\xF1\xB3\xA1\xBFRKRKm\xF1\xB3\xA3\xBF\xF7\xB3\xA1\xBF"
        "mm\xF1\xB3\xA3\xBF\xF1\xB3\xA1\xBFm";
    const SourceDecoding outcome = decode_source(bytes);
    // A refusal passes too: the rule is only that any text handed out is valid UTF-8.
    if (const auto* decoded = std::get_if<DecodedSource>(&outcome)) {
        EXPECT_FALSE(utf8::find_malformation(decoded->text(bytes))) << decoded->encoding;
    }
}

const struct UndecodableCase {
    std::string name;
    std::string bytes;
    UndecodableSource fault;
} undecodable_cases[] = {
    {.name = "binary with NUL bytes",
     .bytes = std::string("ab\ncd\0\x89PNG\r\n\x1A\n", 14),
     .fault = {.line_number = 2,
               .byte_offset = 6,
               .reason = "continuation byte without a lead byte"}},
    {.name = "GBK with a byte that starts no GB18030 character",
     .bytes = "/* \xBC\xC6\xCB\xE3\xC1\xBD\xB8\xF6\xD5\xFB\xCA\xFD\xB5\xC4\xBA\xCD */\r\n"
              "printf(\"\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD\xE7\");\r"
              "// \xB4\xF2\xD3\xA1\xFF\xCE\xCA\xBA\xF2\xD3\xEF\n",
     .fault = {.line_number = 3, .byte_offset = 53,
               .reason = "sequence that is neither UTF-8 nor GB18030"}},
    {.name = "UTF-16LE with a surrogate left alone",
     .bytes = std::string("\xFF\xFEi\0\n\0\x00\xD8x\0", 10),
     .fault = {.line_number = 2, .byte_offset = 6,
               .reason = "sequence that is neither UTF-8 nor UTF-16LE"}},
};

TEST(SourceDecoding, ReportsWhereBytesFitNoEncoding) {
    for (const auto& c : undecodable_cases) {
        const SourceDecoding outcome = decode_source(c.bytes);
        const auto* fault = std::get_if<UndecodableSource>(&outcome);
        ASSERT_NE(fault, nullptr) << c.name << " came out as "
                                  << std::get<DecodedSource>(outcome).encoding;
        // These checks are non-fatal, so one run shows every field that differs, in every case
        // that was refused.
        EXPECT_EQ(fault->line_number, c.fault.line_number) << c.name;
        EXPECT_EQ(fault->byte_offset, c.fault.byte_offset) << c.name;
        EXPECT_EQ(fault->reason, c.fault.reason) << c.name;
    }
}

}  // namespace
}  // namespace velloran::text
