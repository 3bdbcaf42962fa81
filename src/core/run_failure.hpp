#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "platform/folder_fault.hpp"
#include "platform/regular_file.hpp"
#include "selection/exclusion_rule.hpp"

namespace velloran {

// A failed run as data: what kind of failure it is and the values it names, for a front end
// that words failures itself. `message` is the failure's own English text, the exception's
// what(), which the command line prints as it is.
struct RunFailure {
    enum class Kind {
        // Any other failure: only `message` says what.
        other,
        // Memory ran out, while working on `path` when it is not empty.
        out_of_memory,
        // The document, the PDF or the page map at `path` could not be saved: its folder,
        // `folder`, does not exist; no file could be made there (`file_fault`); every
        // temporary name there was taken; or the target could not be replaced or written
        // (`file_fault`).
        save_folder_missing,
        save_cannot_create,
        save_no_free_name,
        save_cannot_write,
        // The source file at `path` could not be opened or read (`file_fault`), changed
        // while the exhibit was made, or is not UTF-8 text: at `line`, byte offset `column`,
        // `reason` saying what is wrong with the bytes.
        source_cannot_open,
        source_cannot_read,
        source_changed,
        source_not_utf8,
        // The project folder at `path` is no folder to work in (`folder_fault`).
        project_folder,
        // The configuration file at `path` could not be used: it cannot be read
        // (`file_fault`); it is not UTF-8 text or not JSON at `line` and `column`, `reason`
        // giving the detail; a number, `value`, is too large; it nests deeper than `number`
        // levels at `line` and `column`; it holds `value` (described in English), not an
        // object; the value under `key`, or its entry `number`, is `value`, not what the key
        // takes; or "source_root" names `folder`, which is no folder (`folder_fault`).
        config_cannot_read,
        config_not_utf8,
        config_not_json,
        config_number_too_large,
        config_nested_too_deep,
        config_not_an_object,
        config_wrong_value,
        config_wrong_entry,
        config_source_folder,
        // The exhibit found no source lines below the source folder at `path`.
        no_source_lines,
        // The file named to go first, `path` as given, is not in the project folder; is
        // there but no source file of the exhibit; or `rule` left it out, or left out the
        // folder holding it, `folder`.
        first_file_missing,
        first_file_not_source,
        first_file_left_out,
        // The document layer failed: a template that is no Word document, text it cannot
        // hold; `message` says what.
        document_failed,
    };

    Kind kind = Kind::other;
    std::string path{};
    std::string folder{};
    std::string key{};
    std::string value{};
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::uint64_t number = 0;
    std::optional<FileFault> file_fault{};
    std::optional<FolderFault> folder_fault{};
    std::optional<selection::ExclusionRule> rule{};
    std::string reason{};
    std::string message{};
};

// The failure `failure` stands for: a kind of its own for the core's errors and running out
// of memory, `other` with its message for anything else.
RunFailure failure_of(const std::exception& failure);

}  // namespace velloran
