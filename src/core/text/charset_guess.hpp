#pragma once

#include <string>
#include <string_view>

namespace velloran::text {

// The charset that uchardet finds most likely for `bytes`, in its own spelling
// ("GB18030", "BIG5", "WINDOWS-1252", "ISO-8859-1", ...), or empty when it finds none.
//
// uchardet judges by the frequencies of characters and byte pairs beyond ASCII, and a
// comment of a few Chinese words gives it too little to go on: it then names a Greek or
// Cyrillic set. A text with fewer than 256 bytes beyond ASCII is therefore given to it as
// many times over as it takes to reach that many; the frequencies stay the same, only the
// evidence grows.
std::string guess_charset(std::string_view bytes);

}  // namespace velloran::text
