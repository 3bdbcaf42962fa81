#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/folder_fault.hpp"
#include "platform/regular_file.hpp"

namespace velloran {

// A project configuration file that cannot be used. The message names the file and says,
// in plain words, what is wrong: the key and the value it holds, or the line and column of
// a syntax error. The same is kept as data for a front end that words it itself.
class ConfigurationError : public std::runtime_error {
public:
    enum class Fault {
        cannot_read,       // file_fault()
        not_utf8,          // line(), column(), reason()
        not_json,          // line(), column(), reason(): the parser's words
        number_too_large,  // value(): the number as written
        nested_too_deep,   // line(), column(), number(): the levels allowed
        not_an_object,     // value(): what the file holds instead
        wrong_value,       // key(), value()
        wrong_entry,       // key(), number(): the entry, value()
        no_source_folder,  // folder(), folder_fault()
    };

    static ConfigurationError cannot_read(const std::string& path, const FileFault& fault);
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

    // "source_root" names `folder`, which is no folder to walk.
    static ConfigurationError no_source_folder(const std::string& path, const std::string& folder,
                                               const FolderFault& fault);

    const std::string& path() const noexcept { return path_; }
    Fault fault() const noexcept { return fault_; }
    std::size_t line() const noexcept { return line_; }
    std::size_t column() const noexcept { return column_; }
    std::size_t number() const noexcept { return number_; }
    const std::string& key() const noexcept { return key_; }
    const std::string& value() const noexcept { return value_; }
    const std::string& reason() const noexcept { return reason_; }
    const std::string& folder() const noexcept { return folder_; }
    const std::optional<FileFault>& file_fault() const noexcept { return file_fault_; }
    const std::optional<FolderFault>& folder_fault() const noexcept { return folder_fault_; }

private:
    ConfigurationError(std::string path, Fault fault, const std::string& message);

    std::string path_;
    Fault fault_;
    std::size_t line_ = 0;
    std::size_t column_ = 0;
    std::size_t number_ = 0;
    std::string key_;
    std::string value_;
    std::string reason_;
    std::string folder_;
    std::optional<FileFault> file_fault_;
    std::optional<FolderFault> folder_fault_;
};

}  // namespace velloran
