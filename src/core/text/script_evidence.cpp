#include "text/script_evidence.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "text/utf8.hpp"

namespace velloran::text {
namespace {

struct CodePointRange {
    UChar32 first;
    UChar32 last;
};

// Scripts and the marks and forms that East Asian texts write between them.
constexpr CodePointRange east_asian_ranges[] = {
    {0x2000, 0x206F},    // general punctuation: “ ” … — ‰
    {0x2100, 0x214F},    // letterlike symbols: ℃ №
    {0x2190, 0x21FF},    // arrows
    {0x2460, 0x24FF},    // enclosed numbers: ①
    {0x2500, 0x25FF},    // box drawing, blocks, geometric shapes
    {0x2600, 0x26FF},    // miscellaneous symbols: ★ ☆
    {0x2E80, 0x2FDF},    // CJK radicals
    {0x3000, 0x30FF},    // CJK symbols and punctuation, hiragana, katakana
    {0x3100, 0x31FF},    // bopomofo, hangul compatibility jamo, kanbun
    {0x3200, 0x4DBF},    // enclosed CJK, compatibility, ideographs extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xAC00, 0xD7AF},    // hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF00, 0xFFEF},    // half-width and full-width forms: ，：（）
    {0x20000, 0x3134F},  // ideographs in the supplementary planes
};

bool is_east_asian(UChar32 code_point) {
    return std::ranges::any_of(east_asian_ranges, [code_point](const CodePointRange& range) {
        return code_point >= range.first && code_point <= range.last;
    });
}

bool is_high(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]) >= 0x80;
}

}  // namespace

bool reads_as_east_asian(std::string_view utf8) {
    std::size_t non_ascii = 0;
    std::size_t east_asian = 0;
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const std::int32_t code_point = utf8::next_code_point(utf8, offset);
        if (code_point >= 0 && code_point < 0x80) continue;
        ++non_ascii;
        if (is_east_asian(code_point)) ++east_asian;
    }
    return non_ascii > 0 && 4 * east_asian >= 3 * non_ascii;
}

bool looks_western(std::string_view bytes) {
    std::size_t high = 0;
    std::size_t alone = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!is_high(bytes, i)) continue;
        ++high;
        const bool high_before = i > 0 && is_high(bytes, i - 1);
        const bool high_after = i + 1 < bytes.size() && is_high(bytes, i + 1);
        if (!high_before && !high_after) ++alone;
    }
    return high > 0 && 2 * alone >= high;
}

}  // namespace velloran::text
