/*
 * Gives uchardet a text often enough to hold sufficient non-ASCII bytes, then returns the name it
 * reports. The bytes beyond ASCII are counted first, since that count sets the number of copies.
 * Each call has its own detector.
 */
#include "text/charset_guess.hpp"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace velloran::text {
namespace {

constexpr std::size_t wanted_non_ascii_bytes = 256;

struct UchardetDeleter {
    void operator()(uchardet_t detector) const noexcept { uchardet_delete(detector); }
};

std::size_t non_ascii_bytes(std::string_view bytes) {
    return static_cast<std::size_t>(std::ranges::count_if(
        bytes, [](char byte) { return static_cast<std::uint8_t>(byte) >= 0x80; }));
}

std::size_t copies_to_give(std::string_view bytes) {
    const std::size_t high = non_ascii_bytes(bytes);
    if (high == 0) return 1;
    // Rounds up: 100 such bytes give (256 + 99) / 100 = 3 copies, 256 or more give one.
    return (wanted_non_ascii_bytes + high - 1) / high;
}

}  // namespace

std::string guess_charset(std::string_view bytes) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, UchardetDeleter> detector(
        uchardet_new());
    if (!detector) throw std::bad_alloc();
    for (std::size_t copy = copies_to_give(bytes); copy > 0; --copy) {
        // Its only failure is running out of memory.
        if (uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) {
            throw std::bad_alloc();
        }
    }
    uchardet_data_end(detector.get());
    // The name belongs to the detector, so it is copied into the string before the detector is
    // deleted.
    return uchardet_get_charset(detector.get());
}

}  // namespace velloran::text
