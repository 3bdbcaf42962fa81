#include "config/config_line.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>

#include "config/console_form.hpp"
#include "text/utf8.hpp"

namespace velloran {
namespace {

using Json = nlohmann::ordered_json;

constexpr char hex_digits[] = "0123456789abcdef";

void append_hex_escape(std::string& out, unsigned code_point) {
    out += "\\x";
    out += hex_digits[(code_point >> 4) & 0xF];
    out += hex_digits[code_point & 0xF];
}

template <typename Integer>
std::string integer_text(Integer value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::string render_number(const Json& value) {
    if (value.is_number_unsigned()) return integer_text(value.get<std::uint64_t>());
    if (value.is_number_integer()) return integer_text(value.get<std::int64_t>());
    return console_form(value.get<double>());
}

template <typename Range, typename Render>
std::string render_list(const Range& items, char open, char close, Render render_one) {
    std::string out(1, open);
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ", ";
        first = false;
        out += render_one(item);
    }
    out += close;
    return out;
}

// A message shows so much of a text: the start of a 50 MB value tells the reader which
// value is meant, and the whole of it would swamp the console or an error box.
constexpr std::size_t described_text_length = 80;

}  // namespace

std::string quote_text(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0u;
        if (byte == '\\' || byte == '\'') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            append_hex_escape(out, byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080 to U+009F
            append_hex_escape(out, next);
            ++i;
        } else if (byte == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9)) {
            out += third == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += static_cast<char>(byte);
        }
    }
    out += '\'';
    return out;
}

std::string render_value(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return quote_text(value.get_ref<const std::string&>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return render_number(value);
    case Json::value_t::array:
        return render_list(value, '[', ']', [](const Json& item) { return render_value(item); });
    case Json::value_t::object:
        return render_list(value.items(), '{', '}', [](const auto& member) {
            return quote_text(member.key()) + ": " + render_value(member.value());
        });
    default:
        // true, false and null; a parsed file holds no other kind of value.
        return value.dump();
    }
}

std::string config_line(const Json& config) { return render_value(config); }

std::string ignore_line(const std::vector<std::string>& ignore) {
    return "Paths to be ignored:  " +
           render_list(ignore, '[', ']', [](const std::string& path) { return quote_text(path); });
}

std::string describe_value(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        const std::size_t length = utf8::character_count(text);
        if (length <= described_text_length) return "the text " + quote_text(text);
        return "the text " + quote_text(utf8::first_characters(text, described_text_length)) +
               "... (the first " + std::to_string(described_text_length) + " of " +
               std::to_string(length) + " characters)";
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "the number " + render_value(value);
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return value.dump();
    }
}

}  // namespace velloran
