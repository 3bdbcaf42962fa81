#pragma once

#include <string>
#include <string_view>

namespace velloran::selection {

// One reason for leaving a file or folder out of the selection, as a value the report can
// print and count by.
struct ExclusionRule {
    enum class Kind {
        // A pattern the user gave; `pattern` holds it.
        user_pattern,
        dependency_folder,
        lock_file,
        minified_name,
        test,
        git_ignore,
        // The exhibit's rules over paths for what is not the program at all.
        tool_configuration,
        documentation,
        mock_data,
        library,
        // The rules over a file's text, applied by whoever reads it.
        minified_content,
        generated,
        database_dump,
        translation_table,
        notice_of_another,
        not_text,
    };

    Kind kind;
    std::string pattern{};

    // The rule as the report names it, e.g. "git ignore" or "--exclude *.proto".
    std::string name() const;

    friend bool operator==(const ExclusionRule&, const ExclusionRule&) = default;
};

}  // namespace velloran::selection
