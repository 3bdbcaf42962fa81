#include "text/charset_conversion.hpp"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace velloran::text {
namespace {

struct IconvCloser {
    void operator()(iconv_t converter) const noexcept { iconv_close(converter); }
};
using UniqueIconv = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

UniqueIconv open_converter(const char* charset) {
    iconv_t converter = iconv_open("UTF-8", charset);
    if (converter == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return UniqueIconv(converter);
}

}  // namespace

std::optional<Conversion> convert_to_utf8(std::string_view bytes, const char* charset) {
    const UniqueIconv converter = open_converter(charset);
    if (!converter) return std::nullopt;
    Conversion conversion;
    // Most source text grows by half at most (two-byte Chinese becomes three bytes).
    std::string& out = conversion.utf8;
    out.resize(bytes.size() + bytes.size() / 2 + 16);
    char* in = const_cast<char*>(bytes.data());  // iconv's signature; it never writes there
    std::size_t in_left = bytes.size();
    std::size_t written = 0;
    while (in_left > 0) {
        char* out_next = out.data() + written;
        std::size_t out_left = out.size() - written;
        const std::size_t result = iconv(converter.get(), &in, &in_left, &out_next, &out_left);
        written = out.size() - out_left;
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(2 * out.size());
            continue;
        }
        conversion.fault_offset = bytes.size() - in_left;  // EILSEQ or EINVAL
        break;
    }
    out.resize(written);
    return conversion;
}

}  // namespace velloran::text
