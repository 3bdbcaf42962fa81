#pragma once

#include <string_view>

namespace velloran::selection {

// Folders that hold tests by the common conventions of their languages, by exact name at any
// depth: test, tests, __tests__, spec, androidTest, testdata and the like. Maven's and
// Gradle's src/test is one of them by its last name.
bool is_test_folder(std::string_view folder_name);

// Files that are tests by the naming conventions of their languages' test runners:
// foo_test.go, test_foo.py, foo.spec.ts, FooTest.java, foo_spec.rb, FooTests.cs and the like.
// The part before (or after) the test marker must not be empty: Test.java is a class.
bool is_test_file(std::string_view file_name);

}  // namespace velloran::selection
