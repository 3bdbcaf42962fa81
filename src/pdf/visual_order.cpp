/*
 * Rearranges a line's characters from reading order to their order on the page with ICU. The line
 * is rebuilt as UTF-16, ICU gives each unit an embedding level, and these levels, taken back to
 * one per character, drive both the reordering and the mirroring. Each entry moves whole, so its
 * bytes and columns stay with it.
 */
#include "visual_order.hpp"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <memory>
#include <string>

namespace velloran::pdf {
namespace {

struct BidiRelease {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

// The embedding level of each character, from the levels of its UTF-16 units; empty when
// ICU fails.
std::vector<UBiDiLevel> levels_of(const std::vector<LineCharacter>& characters) {
    std::u16string text;
    std::vector<std::size_t> starts;
    starts.reserve(characters.size());
    for (const LineCharacter& placed : characters) {
        // A character beyond the BMP takes two units, so for one such character between two
        // letters the starts are 0, 1 and 3.
        starts.push_back(text.size());
        const auto character = static_cast<UChar32>(placed.character);
        if (U_IS_BMP(character)) {
            text.push_back(static_cast<char16_t>(character));
        } else {
            text.push_back(static_cast<char16_t>(U16_LEAD(character)));
            text.push_back(static_cast<char16_t>(U16_TRAIL(character)));
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(text.size());
    const std::unique_ptr<UBiDi, BidiRelease> bidi(ubidi_openSized(length, 0, &status));
    ubidi_setPara(bidi.get(), text.data(), length, UBIDI_LTR, nullptr, &status);
    const UBiDiLevel* unit_levels = ubidi_getLevels(bidi.get(), &status);
    // ICU functions do nothing once status holds a failure, so a single check after the last call
    // is enough.
    if (U_FAILURE(status)) return {};
    std::vector<UBiDiLevel> levels;
    levels.reserve(characters.size());
    for (const std::size_t start : starts) levels.push_back(unit_levels[start]);
    return levels;
}

}  // namespace

bool is_right_to_left(char32_t character) noexcept {
    // No right-to-left character lies below the Hebrew block, so Latin, Greek and Cyrillic text
    // skips the lookup.
    if (character < 0x0590) return false;
    switch (u_charDirection(static_cast<UChar32>(character))) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
        case U_RIGHT_TO_LEFT_ISOLATE:
            return true;
        default:
            return false;
    }
}

void order_visually(std::vector<LineCharacter>& characters) {
    const std::vector<UBiDiLevel> levels = levels_of(characters);
    // An empty line or an ICU failure leaves the characters in reading order.
    if (levels.empty()) return;
    std::vector<int32_t> logical(characters.size());
    // Yields, for each place from the left, the index in reading order: levels 0 1 1 0 give 0 2 1
    // 3.
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), logical.data());
    std::vector<LineCharacter> visual;
    visual.reserve(characters.size());
    for (const int32_t index : logical) {
        LineCharacter placed = characters[static_cast<std::size_t>(index)];
        // Odd levels run right to left. Digits inside such a run have an even level, so they keep
        // their order and are not mirrored.
        if (levels[static_cast<std::size_t>(index)] % 2 == 1) {
            placed.drawn = static_cast<char32_t>(u_charMirror(static_cast<UChar32>(placed.character)));
        }
        visual.push_back(placed);
    }
    characters.swap(visual);
}

}  // namespace velloran::pdf
