// Charsets on Windows: the system's code pages, a character at a time where a fault must
// be found, so that a conversion stops where iconv stops: at the first byte that starts no
// character, or at a character the input's end cuts short. UTF-16 is read here.
//
// What differs from the C library's tables, knowingly: the code pages' own extensions (Big5
// as code page 950, with its euro and ETEN rows) convert where iconv finds a fault; EUC-TW
// and the ISO-8859 sets Windows has no code page for (10, 14, 16) have no converter. EUC-KR
// is read through code page 949, its superset, with EUC-KR's own lead bytes. Where the system
// lacks code page 54936 (Wine does), GB18030 is read as GBK (936), so that its four-byte
// characters are faults.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "text/charset_converter.hpp"

namespace velloran::text {
namespace {

enum class Layout {
    single_byte,  // one byte a character
    windows,      // one byte a character; bytes a Windows 125x page leaves undefined are faults
    lead_bytes,   // one or two bytes, the system telling lead bytes (932, 936, 949, 950, 1361)
    gb18030,      // one, two or four bytes
    euc_jp,       // one, two or three bytes
    euc_kr,       // one or two bytes
};

struct CodePage {
    std::string_view name;
    UINT number;
    Layout layout;
};

constexpr std::array<CodePage, 41> code_pages{{
    {"GB18030", 54936, Layout::gb18030},    {"GBK", 936, Layout::lead_bytes},
    {"CP936", 936, Layout::lead_bytes},     {"BIG5", 950, Layout::lead_bytes},
    {"CP950", 950, Layout::lead_bytes},     {"EUC-JP", 20932, Layout::euc_jp},
    {"CP932", 932, Layout::lead_bytes},     {"SHIFT_JIS", 932, Layout::lead_bytes},
    {"EUC-KR", 949, Layout::euc_kr},        {"UHC", 949, Layout::lead_bytes},
    {"CP949", 949, Layout::lead_bytes},     {"JOHAB", 1361, Layout::lead_bytes},
    {"ISO-8859-1", 28591, Layout::single_byte}, {"ISO-8859-2", 28592, Layout::single_byte},
    {"ISO-8859-3", 28593, Layout::single_byte}, {"ISO-8859-4", 28594, Layout::single_byte},
    {"ISO-8859-5", 28595, Layout::single_byte}, {"ISO-8859-6", 28596, Layout::single_byte},
    {"ISO-8859-7", 28597, Layout::single_byte}, {"ISO-8859-8", 28598, Layout::single_byte},
    {"ISO-8859-9", 28599, Layout::single_byte}, {"ISO-8859-13", 28603, Layout::single_byte},
    {"ISO-8859-15", 28605, Layout::single_byte}, {"KOI8-R", 20866, Layout::single_byte},
    {"KOI8-U", 21866, Layout::single_byte}, {"IBM866", 866, Layout::single_byte},
    {"CP866", 866, Layout::single_byte},    {"IBM855", 855, Layout::single_byte},
    {"IBM852", 852, Layout::single_byte},   {"MAC-CYRILLIC", 10007, Layout::single_byte},
    {"MAC-CENTRALEUROPE", 10029, Layout::single_byte}, {"TIS-620", 874, Layout::windows},
    {"WINDOWS-874", 874, Layout::windows},  {"WINDOWS-1250", 1250, Layout::windows},
    {"WINDOWS-1251", 1251, Layout::windows}, {"WINDOWS-1252", 1252, Layout::windows},
    {"WINDOWS-1253", 1253, Layout::windows}, {"WINDOWS-1254", 1254, Layout::windows},
    {"WINDOWS-1255", 1255, Layout::windows}, {"WINDOWS-1256", 1256, Layout::windows},
    {"WINDOWS-1257", 1257, Layout::windows},
}};

std::string upper_case(std::string_view name) {
    std::string upper(name);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

// Appends `code_point` in UTF-8 if it fits in `room`; the bytes it took, 0 when it did not fit.
std::size_t put_utf8(char32_t code_point, char* out, std::size_t room) {
    std::array<char, 4> bytes{};
    std::size_t size = 0;
    if (code_point < 0x80) {
        bytes[size++] = static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        bytes[size++] = static_cast<char>(0xC0 | (code_point >> 6));
        bytes[size++] = static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        bytes[size++] = static_cast<char>(0xE0 | (code_point >> 12));
        bytes[size++] = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        bytes[size++] = static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        bytes[size++] = static_cast<char>(0xF0 | (code_point >> 18));
        bytes[size++] = static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        bytes[size++] = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        bytes[size++] = static_cast<char>(0x80 | (code_point & 0x3F));
    }
    if (size > room) return 0;
    std::copy_n(bytes.begin(), size, out);
    return size;
}

// The code point of one or two UTF-16 units; nothing for an unpaired surrogate.
std::optional<char32_t> code_point_of(std::wstring_view units) {
    if (units.size() == 1 && (units[0] < 0xD800 || units[0] > 0xDFFF)) return units[0];
    if (units.size() == 2 && units[0] >= 0xD800 && units[0] < 0xDC00 && units[1] >= 0xDC00 &&
        units[1] <= 0xDFFF) {
        return 0x10000 + ((char32_t{units[0]} - 0xD800) << 10) + (units[1] - 0xDC00);
    }
    return std::nullopt;
}

using Step = CharsetConverter::Step;
using Stop = CharsetConverter::Stop;

Step stopped(Step step, Stop stop) {
    step.stop = stop;
    return step;
}

// Writes the character of `length` input bytes; false when the output has no room for it.
bool take_character(Step& step, char32_t code_point, std::size_t length, char* out,
                    std::size_t room) {
    const std::size_t put = put_utf8(code_point, out + step.written, room - step.written);
    if (put == 0) return false;
    step.read += length;
    step.written += put;
    return true;
}

class CodePageConverter : public CharsetConverter {
public:
    explicit CodePageConverter(CodePage page) : page_(page) {}

    Step convert(std::string_view in, char* out, std::size_t room) override {
        Step step;
        while (step.read < in.size()) {
            const std::string_view rest = in.substr(step.read);
            const auto length = character_length(rest);
            if (!length) return stopped(step, Stop::invalid);
            if (*length > rest.size()) return stopped(step, Stop::cut_short);
            const auto code_point = decode(rest.substr(0, *length));
            if (!code_point) return stopped(step, Stop::invalid);
            if (!take_character(step, *code_point, *length, out, room)) {
                return stopped(step, Stop::out_of_room);
            }
        }
        return step;
    }

private:
    // How many bytes the character starting `rest` takes; nothing for a byte that starts none.
    std::optional<std::size_t> character_length(std::string_view rest) const {
        const auto lead = static_cast<unsigned char>(rest[0]);
        if (lead < 0x80) return 1;
        switch (page_.layout) {
        case Layout::single_byte:
        case Layout::windows:
            return 1;
        case Layout::lead_bytes:
            return ::IsDBCSLeadByteEx(page_.number, lead) ? 2 : 1;
        case Layout::gb18030: {
            if (lead == 0x80 || lead == 0xFF) return std::nullopt;
            if (rest.size() < 2) return 2;
            const auto second = static_cast<unsigned char>(rest[1]);
            return second >= 0x30 && second <= 0x39 ? 4 : 2;
        }
        case Layout::euc_jp:
            if (lead == 0x8E) return 2;
            if (lead == 0x8F) return 3;
            if (lead >= 0xA1 && lead <= 0xFE) return 2;
            return std::nullopt;
        case Layout::euc_kr:
            if (lead >= 0xA1 && lead <= 0xFE) return 2;
            return std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<char32_t> decode(std::string_view character) const {
        std::array<wchar_t, 4> units{};
        const int count = ::MultiByteToWideChar(page_.number, MB_ERR_INVALID_CHARS, character.data(),
                                                static_cast<int>(character.size()), units.data(),
                                                static_cast<int>(units.size()));
        if (count <= 0) return std::nullopt;
        const auto code_point = code_point_of(std::wstring_view(units.data(), count));
        // The pages fill what they leave undefined with the C1 controls of the same number.
        if (code_point && page_.layout == Layout::windows && *code_point >= 0x80 && *code_point < 0xA0) {
            return std::nullopt;
        }
        return code_point;
    }

    CodePage page_;
};

class Utf16Converter : public CharsetConverter {
public:
    explicit Utf16Converter(bool big_endian) : big_endian_(big_endian) {}

    Step convert(std::string_view in, char* out, std::size_t room) override {
        Step step;
        while (step.read < in.size()) {
            const std::string_view rest = in.substr(step.read);
            if (rest.size() < 2) return stopped(step, Stop::cut_short);
            const wchar_t first = unit_at(rest, 0);
            std::size_t length = 2;
            std::wstring_view units(&first, 1);
            std::array<wchar_t, 2> pair{first, 0};
            if (first >= 0xD800 && first < 0xDC00) {
                if (rest.size() < 4) return stopped(step, Stop::cut_short);
                pair[1] = unit_at(rest, 2);
                units = std::wstring_view(pair.data(), 2);
                length = 4;
            }
            const auto code_point = code_point_of(units);
            if (!code_point) return stopped(step, Stop::invalid);
            if (!take_character(step, *code_point, length, out, room)) {
                return stopped(step, Stop::out_of_room);
            }
        }
        return step;
    }

private:
    wchar_t unit_at(std::string_view bytes, std::size_t at) const {
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<wchar_t>(big_endian_ ? (a << 8) | b : (b << 8) | a);
    }

    bool big_endian_;
};

}  // namespace

std::unique_ptr<CharsetConverter> CharsetConverter::open(const std::string& charset) {
    const std::string name = upper_case(charset);
    if (name == "UTF-16LE") return std::make_unique<Utf16Converter>(false);
    if (name == "UTF-16BE") return std::make_unique<Utf16Converter>(true);
    const auto page = std::ranges::find(code_pages, name, &CodePage::name);
    if (page == code_pages.end()) return nullptr;
    CodePage chosen = *page;
    if (chosen.number == 54936 && !::IsValidCodePage(54936)) chosen.number = 936;
    if (!::IsValidCodePage(chosen.number)) return nullptr;
    return std::make_unique<CodePageConverter>(chosen);
}

}  // namespace velloran::text
