/*
 * Finds the next line end, with SSE2 where available and byte by byte otherwise. The flag is only
 * ever set, so the caller must clear it between lines.
 */
#include "processors/line_end_scan.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velloran {

const char* find_line_end(const char* first, const char* last, bool& saw_non_ascii) noexcept {
#if defined(__SSE2__)
    // Sixteen bytes at a time: one mask of line-end bytes, one of high bits.
    const __m128i line_feed = _mm_set1_epi8('\n');
    const __m128i carriage_return = _mm_set1_epi8('\r');
    while (last - first >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(chunk, line_feed), _mm_cmpeq_epi8(chunk, carriage_return))));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(chunk));
        if (ends != 0) {
            const int index = __builtin_ctz(ends);
            // Counts only bytes before the line end: at index 5 the mask is 0x1F, so the next
            // line's bytes are ignored.
            if ((high & ((1u << index) - 1)) != 0) saw_non_ascii = true;
            return first + index;
        }
        if (high != 0) saw_non_ascii = true;
        first += 16;
    }
#endif
    // Scans the tail of under 16 bytes, or everything without SSE2.
    for (; first != last; ++first) {
        const auto byte = static_cast<unsigned char>(*first);
        if (byte == '\n' || byte == '\r') return first;
        if (byte >= 0x80) saw_non_ascii = true;
    }
    return last;
}

}  // namespace velloran
