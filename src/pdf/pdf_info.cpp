/*
 * Formats the creation time for the PDF's metadata, in UTC so that the machine's time zone has no
 * effect. An environment value that is set but unusable raises PdfError rather than falling back
 * to the clock.
 */
#include "pdf_info.hpp"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "pdf_error.hpp"

namespace velloran::pdf {
namespace {

std::time_t creation_time() {
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    if (fixed == nullptr || *fixed == '\0') return std::time(nullptr);
    const std::string_view text(fixed);
    long long seconds = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars stops at the first character that is no digit, so "12x" is caught by the end
    // check, and a number too large by the fault.
    if (fault != std::errc{} || end != text.data() + text.size() || seconds < 0) {
        throw PdfError("SOURCE_DATE_EPOCH is not a number of seconds: \"" + std::string(text) + "\"");
    }
    return static_cast<std::time_t>(seconds);
}

}  // namespace

std::string pdf_creation_date() {
    const std::time_t time = creation_time();
    std::tm utc{};
#ifdef _WIN32
    const bool in_range = gmtime_s(&utc, &time) == 0;
#else
    const bool in_range = gmtime_r(&time, &utc) != nullptr;
#endif
    if (!in_range) throw PdfError("the creation time is out of range");
    char text[32];
    // 86400 seconds give 1970-01-02T00:00:00Z.
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, length);
}

}  // namespace velloran::pdf
