#pragma once

#include <array>
#include <string_view>

namespace velloran::testing {

// The Western charsets that read Latin-1 letters (0xC0 to 0xFF: ä, ö, ß, é, è, ï) as the same
// text. Which of them a file of such letters is said to be in is the charset detector's
// guess, its wording and not ours: what is ours is that the text comes out right and is
// read as Western text.
inline constexpr std::array<std::string_view, 3> latin1_readings{"ISO-8859-1", "ISO-8859-15",
                                                                "windows-1252"};

}  // namespace velloran::testing
