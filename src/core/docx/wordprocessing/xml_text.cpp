#include "docx/wordprocessing/xml_text.hpp"

#include "docx/packaging/docx_error.hpp"
#include "text/utf8.hpp"

namespace velloran::docx {
namespace {

bool is_forbidden_control(unsigned char byte) noexcept {
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// U+FFFE and U+FFFF, as UTF-8.
bool is_noncharacter_at(std::string_view text, std::size_t i) noexcept {
    return i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xEF &&
           static_cast<unsigned char>(text[i + 1]) == 0xBF &&
           (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE;
}

}  // namespace

std::string_view xml_safe_text(std::string_view text, std::string& scratch) {
    bool has_non_ascii = false;
    bool has_forbidden = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        has_non_ascii |= byte >= 0x80;
        has_forbidden |= is_forbidden_control(byte);
    }
    if (has_non_ascii) {
        if (const auto fault = utf8::find_malformation(text)) {
            throw DocxError("cannot put text into the document: it is not valid UTF-8 (" +
                            std::string(fault->reason) + " at byte " +
                            std::to_string(fault->offset) + ")");
        }
        for (std::size_t i = 0; i < text.size() && !has_forbidden; ++i) {
            has_forbidden = is_noncharacter_at(text, i);
        }
    }
    if (!has_forbidden) return text;

    scratch.clear();
    scratch.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_forbidden_control(static_cast<unsigned char>(text[i]))) continue;
        if (is_noncharacter_at(text, i)) {
            i += 2;
            continue;
        }
        scratch += text[i];
    }
    return scratch;
}

}  // namespace velloran::docx
