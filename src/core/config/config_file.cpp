#include "config/config_file.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "config/config_line.hpp"
#include "config/configuration_error.hpp"
#include "config/json_nesting.hpp"
#include "platform/regular_file.hpp"
#include "platform/system_calls.hpp"
#include "text/utf8.hpp"

namespace velloran {
namespace {

using Json = nlohmann::ordered_json;

// The reader parses any depth without recursion, but printing and describing a value
// recurse into it: a file of a hundred thousand brackets would overflow the stack there.
// Settings need two levels (the object and its arrays); this leaves room for other members.
constexpr std::size_t max_nesting_depth = 100;

struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;  // in characters, so that it matches what an editor shows
};

TextPosition position_of(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const auto last_line_feed = before.rfind('\n');
    const std::string_view line =
        last_line_feed == std::string_view::npos ? before : before.substr(last_line_feed + 1);
    return {static_cast<std::size_t>(1 + std::count(before.begin(), before.end(), '\n')),
            1 + utf8::character_count(line)};
}

// The reader's own words after its exception id and position, as in
// "[json.exception.parse_error.101] parse error at line 1, column 9: syntax error ...".
std::string parse_error_detail(const std::string& message) {
    const auto detail = message.find(": ", message.find("parse error"));
    return detail == std::string::npos ? message : message.substr(detail + 2);
}

// The number in "[json.exception.out_of_range.406] number overflow parsing '1e400'".
std::string overflowing_number(const std::string& message) {
    const auto first = message.find('\'');
    const auto last = message.rfind('\'');
    return first < last ? message.substr(first + 1, last - first - 1) : message;
}

// A pipe, socket or device is refused before it is opened, and checked again once opened
// in case something else was put there since: reading a pipe would wait for a writer that
// never comes, and opening without waiting refuses one at once.
std::string read_regular_file(const std::string& path, const sys::Status& status) {
    if (const auto fault = fault_unless_regular(status)) {
        throw ConfigurationError::cannot_read(path, *fault);
    }
    auto opened = open_regular_file(path.c_str(), OpenWait::never_wait);
    if (!opened) throw ConfigurationError::cannot_read(path, opened.fault());
    auto text = read_to_end(opened.value().fd.get(), opened.value().size);
    if (!text) throw ConfigurationError::cannot_read(path, text.fault());
    return std::move(text).value();
}

Json parse_json(const std::string& path, const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // `byte` counts from 1 and names the character the parser stopped at.
        const auto where = position_of(text, error.byte == 0 ? 0 : error.byte - 1);
        throw ConfigurationError::not_json(path, where.line, where.column,
                                           parse_error_detail(error.what()));
    } catch (const Json::out_of_range& error) {
        // The one range failure of parsing: a number beyond the range of a double.
        throw ConfigurationError::number_too_large(path, overflowing_number(error.what()));
    }
}

}  // namespace

std::optional<Json> read_config_file(const std::string& path) {
    sys::Status status{};
    if (sys::stat(path.c_str(), &status) != 0) {
        // Nothing there, a dangling or looping link, or a project folder that cannot be
        // searched: nothing to read, as the walk passes over a folder it cannot list.
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == EACCES) {
            return std::nullopt;
        }
        throw ConfigurationError::cannot_read(path, FileFault::from_errno(errno));
    }
    const std::string text = read_regular_file(path, status);
    if (const auto fault = utf8::find_malformation(text)) {
        const auto where = position_of(text, fault->offset);
        throw ConfigurationError::not_utf8(path, where.line, where.column, fault->reason);
    }
    Json config = parse_json(path, text);
    if (!config.is_object()) {
        throw ConfigurationError::not_an_object(path, describe_value(config));
    }
    if (const auto too_deep = find_nesting_deeper_than(text, max_nesting_depth)) {
        const auto where = position_of(text, *too_deep);
        throw ConfigurationError::nested_too_deep(path, where.line, where.column,
                                                  max_nesting_depth);
    }
    return config;
}

}  // namespace velloran
