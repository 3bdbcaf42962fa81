#pragma once

#include <string>
#include <string_view>

namespace velloran::text {

// The charset that uchardet finds most likely for `bytes`, in its own spelling
// ("GB18030", "BIG5", "WINDOWS-1252", "ISO-8859-1", ...), or empty when it finds none.
// A guess from letter and byte-pair frequencies: short texts are often guessed wrong.
std::string guess_charset(std::string_view bytes);

}  // namespace velloran::text
