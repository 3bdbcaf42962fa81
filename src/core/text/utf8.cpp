/*
 * Checks, cuts and counts UTF-8 by looking at lead and continuation bytes, without decoding code
 * points. The strict check skips ASCII quickly and tests each other sequence against what its lead
 * byte allows. Cutting a block uses the same lead byte table, but only for the sequence length.
 * Counting and taking first characters look at continuation bits alone, so they work on malformed
 * text too.
 */
#include "text/utf8.hpp"

#include <cstdint>
#include <cstring>

namespace velloran::utf8 {
namespace {

// A byte 10xxxxxx continues a multi-byte sequence; every other byte starts a character.
bool is_continuation_byte(std::uint8_t byte) noexcept { return (byte & 0xC0) == 0x80; }

// The first position at or after `i` that holds a byte above 0x7F, or `size`; eight bytes
// at a time, since code is mostly ASCII even where comments are not.
std::size_t skip_ascii(const std::uint8_t* bytes, std::size_t i, std::size_t size) noexcept {
    while (i + 8 <= size) {
        std::uint64_t word = 0;
        // memcpy because `bytes + i` need not be aligned for a 64-bit read.
        std::memcpy(&word, bytes + i, sizeof word);
        // Some byte in the word has its top bit set; the loop below finds which one.
        if ((word & 0x8080808080808080u) != 0) break;
        i += 8;
    }
    while (i < size && bytes[i] < 0x80) ++i;
    return i;
}

struct LeadByte {
    int length = 0;                  // bytes in the sequence; 0 when the byte cannot start one
    std::uint8_t second_low = 0x80;  // range of the second byte, narrowed to rule out
    std::uint8_t second_high = 0xBF; // overlong forms, surrogates and values past U+10FFFF
    std::string_view reason_if_out_of_range;
};

// E0 and ED, like F0 and F4, have narrower second bytes than their neighbours, and ED must be
// tested before the E1 to EF range that contains it. ASCII, continuation bytes, C0, C1 and F5
// upwards get length 0.
LeadByte classify(std::uint8_t lead) noexcept {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF, {}};
    if (lead == 0xE0) return {3, 0xA0, 0xBF, "overlong encoding"};
    if (lead == 0xED) return {3, 0x80, 0x9F, "encoded surrogate (U+D800 to U+DFFF)"};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF, {}};
    if (lead == 0xF0) return {4, 0x90, 0xBF, "overlong encoding"};
    if (lead == 0xF4) return {4, 0x80, 0x8F, "code point above U+10FFFF"};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF, {}};
    return {};
}

std::string_view reason_for_bad_lead(std::uint8_t lead) noexcept {
    if (is_continuation_byte(lead)) return "continuation byte without a lead byte";
    if (lead == 0xC0 || lead == 0xC1) return "overlong encoding";
    if (lead >= 0xF5 && lead <= 0xF7) return "code point above U+10FFFF";
    return "byte that never occurs in UTF-8";
}

}  // namespace

std::optional<Malformation> find_malformation(std::string_view text) noexcept {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            i = skip_ascii(bytes, i + 1, size);
            continue;
        }
        const LeadByte kind = classify(lead);
        if (kind.length == 0) return Malformation{i, reason_for_bad_lead(lead)};
        // Tested before the range, so that E0 41 counts as truncated and E0 80 as overlong. Leads
        // with the full range 80 to BF cannot fail the next test, which is why their reason is
        // empty.
        if (i + 1 >= size || !is_continuation_byte(bytes[i + 1])) {
            return Malformation{i, "truncated multi-byte sequence"};
        }
        if (bytes[i + 1] < kind.second_low || bytes[i + 1] > kind.second_high) {
            return Malformation{i, kind.reason_if_out_of_range};
        }
        // Only the second byte has a narrowed range; later ones need just be continuation bytes.
        for (int k = 2; k < kind.length; ++k) {
            if (i + k >= size || !is_continuation_byte(bytes[i + k])) {
                return Malformation{i, "truncated multi-byte sequence"};
            }
        }
        i += static_cast<std::size_t>(kind.length);
    }
    return std::nullopt;
}

// Walks back at most four bytes, the longest sequence, to the last byte that is not a
// continuation. For "a" E4 B8 that is E4, two bytes from the end with length 3, so the result is
// 1.
std::size_t whole_sequences_size(std::string_view text) noexcept {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const std::size_t i = size - back;
        if (is_continuation_byte(bytes[i])) continue;
        const auto length = static_cast<std::size_t>(classify(bytes[i]).length);
        // Length 0, for ASCII or an invalid lead, keeps the whole text, so malformed bytes stay in
        // for a later check to report.
        return length > back ? i : size;
    }
    return size;
}

std::size_t character_count(std::string_view text) noexcept {
    std::size_t count = 0;
    for (const char c : text) count += is_continuation_byte(static_cast<std::uint8_t>(c)) ? 0 : 1;
    return count;
}

std::string_view first_characters(std::string_view text, std::size_t count) noexcept {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Stops at the start of character `count` + 1, so the last one kept has all its
        // continuation bytes: "éab" with a count of 1 is cut at offset 2.
        if (!is_continuation_byte(static_cast<std::uint8_t>(text[i])) && seen++ == count) {
            return text.substr(0, i);
        }
    }
    return text;
}

}  // namespace velloran::utf8
