#pragma once

#include <string>
#include <vector>

namespace velloran::selection {

// Which of a project's files and lines go in, beyond the configuration file's "ignore" and
// "filters": the rules that keep other people's code, generated files and tests out.
struct SelectionSettings {
    // Leave out what git ignores, dependency and build folders, lock files, minified and
    // generated files and tests.
    bool smart_select = false;
    // Leave out, beyond smart_select, what is not the program at all: tool configuration,
    // documentation, mock data, translation tables, database dumps, more tests, third-party
    // libraries among web assets, and, with owners named, files another's notice claims.
    bool program_only = false;
    // Keep tests even when the other rules apply.
    bool include_tests = false;
    // Patterns in git's ignore syntax, relative to the project directory, left out as well.
    std::vector<std::string> exclude{};
    // Files and folders, relative to the project directory, that go in whatever the rules
    // over paths and the rules for machine-made or no-program text say; a file below a
    // listed folder counts as listed. Such a file is still decoded, and still left out as a
    // copy of an earlier file or as no text at all.
    std::vector<std::string> include_anyway{};
    // Keep whole-line comments (blank lines always go).
    bool keep_comments = false;
    // Decode text that is not UTF-8 (GB18030, Big5, UTF-16, the Western sets) instead of
    // failing on it.
    bool detect_encoding = false;
    // The report lists every file left out, not only the first few of each rule.
    bool list_excluded = false;
    // The copyright holders (the application form's 著作权人): a file whose opening notice
    // names none of them but someone else is third-party. None named: such files stay in.
    std::vector<std::string> owners{};
};

}  // namespace velloran::selection
