// Arbitrary bytes, decoded: either UTF-8 text comes out (the input itself when it was UTF-8
// already, and only then), or a failure whose line and byte offset lie inside the input.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "text/source_decoding.hpp"
#include "text/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto outcome = velloran::text::decode_source(bytes);
    const bool was_utf8 = !velloran::utf8::find_malformation(bytes);
    if (const auto* decoded = std::get_if<velloran::text::DecodedSource>(&outcome)) {
        if (decoded->is_utf8() != was_utf8) std::abort();
        if (velloran::utf8::find_malformation(decoded->text(bytes))) std::abort();
        return 0;
    }
    const auto& fault = std::get<velloran::text::UndecodableSource>(outcome);
    if (was_utf8 || fault.byte_offset >= size || fault.line_number < 1) std::abort();
    if (fault.line_number > size + 1 || fault.reason.empty()) std::abort();
    return 0;
}
