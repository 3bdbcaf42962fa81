/*
 * Puts iconv behind the CharsetConverter interface: open obtains a handle that the converter owns,
 * and each convert makes one iconv call on it. The handle keeps any shift state between calls, so
 * one converter serves one text at a time.
 */
#include <iconv.h>

#include <cerrno>

#include "text/charset_converter.hpp"

namespace velloran::text {
namespace {

class IconvConverter : public CharsetConverter {
public:
    explicit IconvConverter(iconv_t handle) : handle_(handle) {}
    ~IconvConverter() override { iconv_close(handle_); }
    // A copy would close the same handle twice.
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    Step convert(std::string_view in, char* out, std::size_t room) override {
        char* in_next = const_cast<char*>(in.data());  // iconv's signature; it never writes there
        std::size_t in_left = in.size();
        char* out_next = out;
        std::size_t out_left = room;
        const std::size_t result = iconv(handle_, &in_next, &in_left, &out_next, &out_left);
        // Even when it fails, iconv has moved past what it converted, so these differences hold
        // for every stop.
        Step step{.read = in.size() - in_left, .written = room - out_left, .stop = Stop::done};
        if (result == static_cast<std::size_t>(-1)) {
            // Any other errno, EILSEQ included, counts as invalid.
            step.stop = errno == E2BIG    ? Stop::out_of_room
                        : errno == EINVAL ? Stop::cut_short
                                          : Stop::invalid;
        }
        return step;
    }

private:
    iconv_t handle_;
};

}  // namespace

std::unique_ptr<CharsetConverter> CharsetConverter::open(const std::string& charset) {
    const iconv_t handle = iconv_open("UTF-8", charset.c_str());
    if (handle == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return std::make_unique<IconvConverter>(handle);
}

}  // namespace velloran::text
