/*
 * Judges a bare folder or file name, without its path, against small constant tables. Comparisons
 * are case-sensitive, and no disk or shared state is touched.
 */
#include "selection/test_conventions.hpp"

#include <algorithm>
#include <array>

namespace velloran::selection {
namespace {

// Keep the count equal to the list's length: a larger one leaves empty entries, and in
// test_suffixes an empty suffix would match every non-empty name.
constexpr std::array<std::string_view, 12> test_folders{
    "test",         "tests",    "__tests__",  "__mocks__", "__snapshots__", "spec",
    "androidTest",  "testdata", "test_data",  "testFixtures", "unitTest",   "integrationTest"};

// Whole names that only test runners read; Django gives each app its tests.py.
constexpr std::array<std::string_view, 2> test_files{"conftest.py", "tests.py"};

// Suffixes whose test marker must follow some name: "foo_test.go", never "_test.go".
constexpr std::array<std::string_view, 41> test_suffixes{
    "_test.go", "_test.py", "_test.rb", "_spec.rb", "_test.exs", "_test.dart", "_spec.lua",
    "_test.c", "_test.cc", "_test.cpp", "_test.cxx", "_unittest.cc", "_unittest.cpp",
    ".test.js", ".test.jsx", ".test.ts", ".test.tsx", ".test.mjs", ".test.cjs",
    ".spec.js", ".spec.jsx", ".spec.ts", ".spec.tsx", ".spec.mjs", ".spec.cjs",
    "Test.java", "Tests.java", "Test.kt", "Tests.kt", "Test.scala", "Spec.scala",
    "Tests.m", "Test.m", "Tests.swift", "Test.swift", "Tests.cs", "Test.cs", "Test.php",
    "Tests.php", "Test.groovy", "Spec.groovy"};

// Python's runner also collects test_*.py.
constexpr std::string_view python_prefix = "test_";
constexpr std::string_view python_extension = ".py";

// The strict comparison demands at least one character before the suffix: "foo_test.go" has 11
// against 8, while "_test.go" has 8 and fails.
bool has_name_before(std::string_view name, std::string_view suffix) {
    return name.size() > suffix.size() && name.ends_with(suffix);
}

}  // namespace

bool is_test_folder(std::string_view folder_name) {
    return std::ranges::find(test_folders, folder_name) != test_folders.end();
}

bool is_test_file(std::string_view file_name) {
    if (std::ranges::find(test_files, file_name) != test_files.end()) return true;
    // Prefix and extension take 8 characters together, so "test_.py" fails here and "test_a.py",
    // with 9, passes.
    if (file_name.size() > python_prefix.size() + python_extension.size() &&
        file_name.starts_with(python_prefix) && file_name.ends_with(python_extension)) {
        return true;
    }
    // Case separates a marker from an ordinary word's ending: "FooTest.java" matches "Test.java",
    // but "latest.java" does not.
    return std::ranges::any_of(test_suffixes, [&](std::string_view suffix) {
        return has_name_before(file_name, suffix);
    });
}

}  // namespace velloran::selection
