#include "text/source_decoding.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "text/charset_conversion.hpp"
#include "text/charset_guess.hpp"
#include "text/script_evidence.hpp"
#include "text/utf8.hpp"

namespace velloran::text {
namespace {

constexpr std::string_view western_charset = "WINDOWS-1252";

constexpr std::array<std::string_view, 8> east_asian_charsets = {
    "GB18030", "BIG5", "EUC-TW", "EUC-JP", "SHIFT_JIS", "EUC-KR", "UHC", "JOHAB"};

// Western sets that uchardet names for text that is Western. The DOS and Mac code pages
// are left out: it names them for a word or two of Latin-1 ("naïve" as IBM852), where
// windows-1252 is the better reading.
constexpr std::array<std::string_view, 15> latin_charsets = {
    "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-3",   "ISO-8859-4",   "ISO-8859-9",
    "ISO-8859-10",  "ISO-8859-13",  "ISO-8859-14",  "ISO-8859-15",  "ISO-8859-16",
    "WINDOWS-1250", "WINDOWS-1252", "WINDOWS-1254", "WINDOWS-1257", "WINDOWS-1258"};

bool is_one_of(std::string_view charset, std::span<const std::string_view> names) {
    return std::ranges::find(names, charset) != names.end();
}

// The name a report shows: uchardet spells every charset in capitals, the registry of
// charset names does not.
std::string display_name(std::string_view charset) {
    if (charset.starts_with("WINDOWS-")) return "windows-" + std::string(charset.substr(8));
    if (charset == "BIG5") return "Big5";
    if (charset == "SHIFT_JIS") return "Shift_JIS";
    return std::string(charset);
}

// The converter to ask for a charset uchardet names. Japanese files are written in
// Windows' form of Shift_JIS, which leaves the backslash and the tilde ASCII; the C
// library's SHIFT_JIS turns them into ¥ and ‾.
std::string iconv_name(std::string_view charset) {
    if (charset == "SHIFT_JIS") return "CP932";
    return std::string(charset);
}

std::uint64_t line_number_after(std::string_view text) {
    std::uint64_t line_ends = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++line_ends;
        }
    }
    return line_ends + 1;
}

UndecodableSource not_utf8(std::string_view bytes, const utf8::Malformation& fault) {
    return {.line_number = line_number_after(bytes.substr(0, fault.offset)),
            .byte_offset = fault.offset,
            .reason = std::string(fault.reason)};
}

// `conversion` of the bytes after a prefix (a byte order mark) of `skipped` bytes.
SourceDecoding outcome(Conversion conversion, std::string_view charset, std::size_t skipped) {
    if (conversion.fault_offset) {
        return UndecodableSource{
            .line_number = line_number_after(conversion.utf8),
            .byte_offset = skipped + *conversion.fault_offset,
            .reason = "sequence that is neither UTF-8 nor " + display_name(charset)};
    }
    // iconv writes UTF-8 by contract; a converter that broke it must not reach a document.
    if (utf8::find_malformation(conversion.utf8)) {
        throw std::runtime_error("the conversion from " + display_name(charset) +
                                 " wrote malformed UTF-8");
    }
    return DecodedSource{.encoding = display_name(charset),
                         .converted = std::move(conversion.utf8)};
}

std::optional<SourceDecoding> decoded_as(std::string_view bytes, std::string_view charset,
                                         std::size_t skipped = 0) {
    auto conversion = convert_to_utf8(bytes.substr(skipped), iconv_name(charset).c_str());
    if (!conversion) return std::nullopt;
    return outcome(std::move(*conversion), charset, skipped);
}

SourceDecoding decoded_as_western(std::string_view bytes) {
    return *decoded_as(bytes, western_charset);
}

// Rule 4: nothing when the text is not of that set. A conversion that stops at a fault
// after a start that reads as East Asian fails.
std::optional<SourceDecoding> decoded_as_east_asian(std::string_view bytes,
                                                    std::string_view charset) {
    if (looks_western(bytes)) return std::nullopt;
    auto conversion = convert_to_utf8(bytes, iconv_name(charset).c_str());
    if (!conversion || !reads_as_east_asian(conversion->utf8)) return std::nullopt;
    return outcome(std::move(*conversion), charset, 0);
}

SourceDecoding decoded_by_guess(std::string_view bytes) {
    const std::string guess = guess_charset(bytes);
    if (is_one_of(guess, east_asian_charsets)) {
        if (auto decoded = decoded_as_east_asian(bytes, guess)) return std::move(*decoded);
        return decoded_as_western(bytes);
    }
    if (is_one_of(guess, latin_charsets)) {
        if (auto decoded = decoded_as(bytes, guess)) return std::move(*decoded);
        return decoded_as_western(bytes);
    }
    // uchardet may name UTF-8 for text that is mostly UTF-8 but not wholly, which it is not:
    // the text failed the check already. iconv then copies some faulty sequences through
    // (lead bytes beyond U+10FFFF), so such a guess is no guess.
    if (!guess.empty() && guess != "UTF-8" && !looks_western(bytes)) {
        if (auto decoded = decoded_as(bytes, guess)) return std::move(*decoded);
    }
    return decoded_as_western(bytes);
}

std::optional<std::string_view> utf16_by_byte_order_mark(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return "UTF-16LE";
    if (bytes.starts_with("\xFE\xFF")) return "UTF-16BE";
    return std::nullopt;
}

}  // namespace

SourceDecoding decode_by_guess(std::string_view bytes) { return decoded_by_guess(bytes); }

std::string converter_name(std::string_view encoding) {
    if (encoding == "Shift_JIS") return iconv_name("SHIFT_JIS");
    return std::string(encoding);
}

std::optional<UndecodableSource> find_utf8_fault(std::string_view bytes) {
    const auto malformation = utf8::find_malformation(bytes);
    if (!malformation) return std::nullopt;
    return not_utf8(bytes, *malformation);
}

SourceDecoding decode_source(std::string_view bytes) {
    const auto malformation = utf8::find_malformation(bytes);
    if (!malformation) return DecodedSource{.encoding = "UTF-8", .converted = std::nullopt};
    if (const auto utf16 = utf16_by_byte_order_mark(bytes)) {
        return *decoded_as(bytes, *utf16, 2);
    }
    if (bytes.find('\0') != std::string_view::npos) return not_utf8(bytes, *malformation);
    return decoded_by_guess(bytes);
}

}  // namespace velloran::text
