#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velloran {

// A project configuration file that cannot be used. The message names the file and says,
// in plain words, what is wrong: the key and the value it holds, or the line and column of
// a syntax error.
class ConfigurationError : public std::runtime_error {
public:
    static ConfigurationError cannot_read(const std::string& path, std::string_view reason);
    static ConfigurationError not_utf8(const std::string& path, std::size_t line,
                                       std::size_t column, std::string_view reason);
    static ConfigurationError not_json(const std::string& path, std::size_t line,
                                       std::size_t column, std::string_view detail);
    static ConfigurationError number_too_large(const std::string& path, std::string_view number);
    // An array or object at `line` and `column` opens a level beyond `max_depth`.
    static ConfigurationError nested_too_deep(const std::string& path, std::size_t line,
                                              std::size_t column, std::size_t max_depth);
    // `what` describes the offending value, such as "an array" or "the text \"all\"".
    static ConfigurationError not_an_object(const std::string& path, std::string_view what);
    static ConfigurationError wrong_value(const std::string& path, std::string_view key,
                                          std::string_view expected, std::string_view what);
    // Entry `number` (counted from 1) of the array under `key`.
    static ConfigurationError wrong_entry(const std::string& path, std::string_view key,
                                          std::size_t number, std::string_view expected,
                                          std::string_view what);

    // "source_root" names `folder`, which `fault` ("does not exist", "is not a folder").
    static ConfigurationError no_source_folder(const std::string& path, const std::string& folder,
                                               std::string_view fault);

    const std::string& path() const noexcept { return path_; }

private:
    ConfigurationError(std::string path, const std::string& message);

    std::string path_;
};

}  // namespace velloran
