#include "config/configuration_error.hpp"

#include <utility>

namespace velloran {
namespace {

std::string position(std::size_t line, std::size_t column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string file(const std::string& path) { return "configuration file \"" + path + "\""; }

}  // namespace

ConfigurationError::ConfigurationError(std::string path, Fault fault, const std::string& message)
    : std::runtime_error(message), path_(std::move(path)), fault_(fault) {}

ConfigurationError ConfigurationError::no_source_folder(const std::string& path,
                                                        const std::string& folder,
                                                        const FolderFault& fault) {
    ConfigurationError error(path, Fault::no_source_folder,
                             "\"source_root\" of the configuration file \"" + path +
                                 "\" names \"" + folder + "\", which " + fault.text());
    error.key_ = "source_root";
    error.folder_ = folder;
    error.folder_fault_ = fault;
    return error;
}

ConfigurationError ConfigurationError::cannot_read(const std::string& path,
                                                   const FileFault& fault) {
    ConfigurationError error(path, Fault::cannot_read,
                             "cannot read " + file(path) + ": " + fault.reason());
    error.file_fault_ = fault;
    return error;
}

ConfigurationError ConfigurationError::not_utf8(const std::string& path, std::size_t line,
                                                std::size_t column, std::string_view reason) {
    ConfigurationError error(path, Fault::not_utf8,
                             file(path) + " is not UTF-8 text: " + std::string(reason) + " at " +
                                 position(line, column));
    error.line_ = line;
    error.column_ = column;
    error.reason_ = reason;
    return error;
}

ConfigurationError ConfigurationError::not_json(const std::string& path, std::size_t line,
                                                std::size_t column, std::string_view detail) {
    ConfigurationError error(path, Fault::not_json,
                             file(path) + " is not valid JSON: at " + position(line, column) +
                                 ", " + std::string(detail));
    error.line_ = line;
    error.column_ = column;
    error.reason_ = detail;
    return error;
}

ConfigurationError ConfigurationError::number_too_large(const std::string& path,
                                                        std::string_view number) {
    ConfigurationError error(path, Fault::number_too_large,
                             file(path) + " is not usable JSON: the number " +
                                 std::string(number) + " is too large to be read");
    error.value_ = number;
    return error;
}

ConfigurationError ConfigurationError::nested_too_deep(const std::string& path,
                                                       std::size_t line, std::size_t column,
                                                       std::size_t max_depth) {
    ConfigurationError error(path, Fault::nested_too_deep,
                             file(path) + " nests arrays and objects more than " +
                                 std::to_string(max_depth) + " levels deep, at " +
                                 position(line, column) + "; settings need two levels");
    error.line_ = line;
    error.column_ = column;
    error.number_ = max_depth;
    return error;
}

ConfigurationError ConfigurationError::not_an_object(const std::string& path,
                                                     std::string_view what) {
    ConfigurationError error(path, Fault::not_an_object,
                             file(path) + " must hold a JSON object with the settings in "
                                          "braces, not " +
                                 std::string(what));
    error.value_ = what;
    return error;
}

ConfigurationError ConfigurationError::wrong_value(const std::string& path, std::string_view key,
                                                   std::string_view expected,
                                                   std::string_view what) {
    ConfigurationError error(path, Fault::wrong_value,
                             "in " + file(path) + ", \"" + std::string(key) + "\" must be " +
                                 std::string(expected) + ", not " + std::string(what));
    error.key_ = key;
    error.value_ = what;
    return error;
}

ConfigurationError ConfigurationError::wrong_entry(const std::string& path, std::string_view key,
                                                   std::size_t number, std::string_view expected,
                                                   std::string_view what) {
    ConfigurationError error(path, Fault::wrong_entry,
                             "in " + file(path) + ", entry " + std::to_string(number) + " of \"" +
                                 std::string(key) + "\" must be " + std::string(expected) +
                                 ", not " + std::string(what));
    error.key_ = key;
    error.number_ = number;
    error.value_ = what;
    return error;
}

}  // namespace velloran
