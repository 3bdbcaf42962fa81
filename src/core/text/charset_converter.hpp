#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velloran::text {

// Converts text written in a charset to UTF-8, a piece at a time: the C library's iconv on
// POSIX systems, the system's code pages on Windows (charset_converter_windows.cpp).
class CharsetConverter {
public:
    enum class Stop {
        done,         // all of the input converted
        cut_short,    // the input ends inside a character: give it again with what follows
        out_of_room,  // the output has no room for the next character
        invalid,      // the next byte starts no character of the charset
    };
    struct Step {
        std::size_t read = 0;     // input bytes converted
        std::size_t written = 0;  // UTF-8 bytes written
        Stop stop = Stop::done;
    };

    // Nothing when there is no converter for `charset` (a name iconv knows, in any case).
    static std::unique_ptr<CharsetConverter> open(const std::string& charset);

    virtual ~CharsetConverter() = default;
    // Converts from the start of `in` into the `room` bytes at `out`, as far as it can.
    virtual Step convert(std::string_view in, char* out, std::size_t room) = 0;
};

}  // namespace velloran::text
