#include "config/configuration_error.hpp"

#include <utility>

namespace velloran {
namespace {

std::string position(std::size_t line, std::size_t column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string file(const std::string& path) { return "configuration file \"" + path + "\""; }

}  // namespace

ConfigurationError::ConfigurationError(std::string path, const std::string& message)
    : std::runtime_error(message), path_(std::move(path)) {}

ConfigurationError ConfigurationError::no_source_folder(const std::string& path,
                                                        const std::string& folder,
                                                        std::string_view fault) {
    return {path, "\"source_root\" of the configuration file \"" + path + "\" names \"" + folder +
                      "\", which " + std::string(fault)};
}

ConfigurationError ConfigurationError::cannot_read(const std::string& path,
                                                   std::string_view reason) {
    return {path, "cannot read " + file(path) + ": " + std::string(reason)};
}

ConfigurationError ConfigurationError::not_utf8(const std::string& path, std::size_t line,
                                                std::size_t column, std::string_view reason) {
    return {path, file(path) + " is not UTF-8 text: " + std::string(reason) + " at " +
                      position(line, column)};
}

ConfigurationError ConfigurationError::not_json(const std::string& path, std::size_t line,
                                                std::size_t column, std::string_view detail) {
    return {path, file(path) + " is not valid JSON: at " + position(line, column) + ", " +
                      std::string(detail)};
}

ConfigurationError ConfigurationError::number_too_large(const std::string& path,
                                                        std::string_view number) {
    return {path, file(path) + " is not usable JSON: the number " + std::string(number) +
                      " is too large to be read"};
}

ConfigurationError ConfigurationError::nested_too_deep(const std::string& path,
                                                       std::size_t line, std::size_t column,
                                                       std::size_t max_depth) {
    return {path, file(path) + " nests arrays and objects more than " +
                      std::to_string(max_depth) + " levels deep, at " + position(line, column) +
                      "; settings need two levels"};
}

ConfigurationError ConfigurationError::not_an_object(const std::string& path,
                                                     std::string_view what) {
    return {path, file(path) + " must hold a JSON object with the settings in braces, not " +
                      std::string(what)};
}

ConfigurationError ConfigurationError::wrong_value(const std::string& path, std::string_view key,
                                                   std::string_view expected,
                                                   std::string_view what) {
    return {path, "in " + file(path) + ", \"" + std::string(key) + "\" must be " +
                      std::string(expected) + ", not " + std::string(what)};
}

ConfigurationError ConfigurationError::wrong_entry(const std::string& path, std::string_view key,
                                                   std::size_t number, std::string_view expected,
                                                   std::string_view what) {
    return {path, "in " + file(path) + ", entry " + std::to_string(number) + " of \"" +
                      std::string(key) + "\" must be " + std::string(expected) + ", not " +
                      std::string(what)};
}

}  // namespace velloran
