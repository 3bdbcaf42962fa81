#include "text/charset_conversion.hpp"

#include "text/charset_converter.hpp"

namespace velloran::text {

std::optional<Conversion> convert_to_utf8(std::string_view bytes, const char* charset) {
    const auto converter = CharsetConverter::open(charset);
    if (!converter) return std::nullopt;
    Conversion conversion;
    // Most source text grows by half at most (two-byte Chinese becomes three bytes).
    std::string& out = conversion.utf8;
    out.resize(bytes.size() + bytes.size() / 2 + 16);
    std::size_t read = 0;
    std::size_t written = 0;
    while (read < bytes.size()) {
        const auto step = converter->convert(bytes.substr(read), out.data() + written,
                                             out.size() - written);
        read += step.read;
        written += step.written;
        if (step.stop == CharsetConverter::Stop::done) break;
        if (step.stop == CharsetConverter::Stop::out_of_room) {
            out.resize(2 * out.size());
            continue;
        }
        conversion.fault_offset = read;  // a byte of no character, or one cut short
        break;
    }
    out.resize(written);
    return conversion;
}

}  // namespace velloran::text
