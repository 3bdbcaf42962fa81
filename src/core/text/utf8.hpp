#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velloran::utf8 {

// Where a text stops being well-formed UTF-8 (RFC 3629) and why.
struct Malformation {
    std::size_t offset = 0;  // of the first byte of the faulty sequence
    std::string_view reason;
};

// Strict check: overlong forms, encoded surrogates, code points above U+10FFFF, stray
// continuation bytes and sequences cut short by the end of the text are all faults.
std::optional<Malformation> find_malformation(std::string_view text) noexcept;

}  // namespace velloran::utf8
