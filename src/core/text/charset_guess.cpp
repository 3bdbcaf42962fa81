#include "text/charset_guess.hpp"

#include <uchardet/uchardet.h>

#include <memory>
#include <new>

namespace velloran::text {
namespace {

struct UchardetDeleter {
    void operator()(uchardet_t detector) const noexcept { uchardet_delete(detector); }
};

}  // namespace

std::string guess_charset(std::string_view bytes) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, UchardetDeleter> detector(
        uchardet_new());
    if (!detector) throw std::bad_alloc();
    if (uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) {
        throw std::bad_alloc();  // its only failure is running out of memory
    }
    uchardet_data_end(detector.get());
    return uchardet_get_charset(detector.get());
}

}  // namespace velloran::text
