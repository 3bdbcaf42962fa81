// The rules that know other people's code, machine-made files and tests by name alone.
#include <gtest/gtest.h>

#include <string_view>

#include "selection/dependency_names.hpp"
#include "selection/minified_names.hpp"
#include "selection/test_conventions.hpp"

namespace velloran::selection {
namespace {

// Checks the predicates that judge a file or folder by its bare name, with no path and no content
// to go on. Each test runs a table of names through one predicate and prints the name on a
// mismatch, so a failure points at its row. The rows expected to be false matter as much as the
// others: they are near misses that a looser comparison, by prefix, suffix or without regard to
// case, would wrongly accept. Names are views of string literals, so the tables own no text.
struct NameCase {
    std::string_view name;
    bool expected;
};

// .git is expected to be false here because is_version_control_folder answers for it. The pairs
// Pods and pods, vendor and Vendor pin the case, while builds and build-tools rule out matching by
// prefix.
TEST(NameRules, DependencyAndBuildFolders) {
    const NameCase cases[] = {
        {.name = "node_modules", .expected = true},
        {.name = "miniprogram_npm", .expected = true},
        {.name = "bower_components", .expected = true},
        {.name = "vendor", .expected = true},
        {.name = "third_party", .expected = true},
        {.name = "3rdparty", .expected = true},
        {.name = "Pods", .expected = true},
        {.name = "Carthage", .expected = true},
        {.name = ".venv", .expected = true},
        {.name = "venv", .expected = true},
        {.name = "site-packages", .expected = true},
        {.name = "build", .expected = true},
        {.name = "dist", .expected = true},
        {.name = "out", .expected = true},
        {.name = "target", .expected = true},
        {.name = "bin", .expected = true},
        {.name = "obj", .expected = true},
        {.name = ".gradle", .expected = true},
        {.name = ".idea", .expected = true},
        {.name = ".vs", .expected = true},
        {.name = "__pycache__", .expected = true},
        // Exact names only, in their case.
        {.name = "Vendor", .expected = false},
        {.name = "builds", .expected = false},
        {.name = "build-tools", .expected = false},
        {.name = "src", .expected = false},
        {.name = "pods", .expected = false},
        {.name = "node_module", .expected = false},
        {.name = ".git", .expected = false},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every row that fails.
    for (const auto& c : cases) EXPECT_EQ(is_dependency_folder(c.name), c.expected) << c.name;
}

// .github and .gitignore begin with .git, so a prefix comparison would take them for repository
// data. The name git without its dot is an ordinary folder.
TEST(NameRules, VersionControlFolders) {
    const NameCase cases[] = {
        {.name = ".git", .expected = true},     {.name = ".svn", .expected = true},
        {.name = ".hg", .expected = true},      {.name = "git", .expected = false},
        {.name = ".github", .expected = false}, {.name = ".gitignore", .expected = false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_version_control_folder(c.name), c.expected) << c.name;
    }
}

// The names follow no single pattern: go.sum lacks the word lock, and lock.go has it but is source
// code. A suffix comparison would fail on my-package-lock.json. The manifests that people edit,
// such as package.json and Cargo.toml, must not be taken for the lock files beside them.
TEST(NameRules, LockFiles) {
    const NameCase cases[] = {
        {.name = "package-lock.json", .expected = true},
        {.name = "yarn.lock", .expected = true},
        {.name = "pnpm-lock.yaml", .expected = true},
        {.name = "Cargo.lock", .expected = true},
        {.name = "poetry.lock", .expected = true},
        {.name = "Gemfile.lock", .expected = true},
        {.name = "composer.lock", .expected = true},
        {.name = "go.sum", .expected = true},
        {.name = "Pipfile.lock", .expected = true},
        {.name = "packages.lock.json", .expected = true},
        {.name = "Podfile.lock", .expected = true},
        {.name = "mix.lock", .expected = true},
        {.name = "pubspec.lock", .expected = true},
        {.name = "flake.lock", .expected = true},
        {.name = "package.json", .expected = false},
        {.name = "Cargo.toml", .expected = false},
        {.name = "go.mod", .expected = false},
        {.name = "lock.go", .expected = false},
        {.name = "my-package-lock.json", .expected = false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_lock_file(c.name), c.expected) << c.name;
}

// A name counts when a marker, min, bundle or chunk, stands between a separator and a script or
// style ending, with something in front. In jquery.min.js that leaves jquery, but .min.js leaves
// nothing. In admin.js the letters min follow no separator, and in app.min.ts the ending is not
// one that counts. Vue.MIN.JS shows that case is ignored here, unlike in the folder rules.
TEST(NameRules, MinifiedByName) {
    const NameCase cases[] = {
        {.name = "jquery.min.js", .expected = true}, {.name = "style.min.css", .expected = true},
        {.name = "app.bundle.js", .expected = true}, {.name = "module.min.mjs", .expected = true},
        {.name = "lib-min.js", .expected = true},    {.name = "2.chunk.js", .expected = true},
        {.name = "Vue.MIN.JS", .expected = true},    {.name = "main.chunk.css", .expected = true},
        {.name = "min.js", .expected = false},       {.name = ".min.js", .expected = false},
        {.name = "admin.js", .expected = false},     {.name = "bundle.js", .expected = false},
        {.name = "minify.js", .expected = false},    {.name = "app.min.ts", .expected = false},
        {.name = "chunk.go", .expected = false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_minified_name(c.name), c.expected) << c.name;
}

// Whole names in their exact case: androidTest counts but Test does not, and contest and latest
// merely contain the word. The name testing is refused here, yet is_more_test_folder accepts it,
// so moving it from one predicate to the other breaks a test.
TEST(NameRules, TestFolders) {
    const NameCase cases[] = {
        {.name = "test", .expected = true},        {.name = "tests", .expected = true},
        {.name = "__tests__", .expected = true},   {.name = "spec", .expected = true},
        {.name = "androidTest", .expected = true}, {.name = "testdata", .expected = true},
        {.name = "Test", .expected = false},       {.name = "testing", .expected = false},
        {.name = "contest", .expected = false},    {.name = "latest", .expected = false},
        {.name = "specs2", .expected = false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_test_folder(c.name), c.expected) << c.name;
}

TEST(NameRules, TestFiles) {
    const NameCase cases[] = {
        {.name = "server_test.go", .expected = true},
        {.name = "test_parser.py", .expected = true},
        {.name = "parser_test.py", .expected = true},
        {.name = "conftest.py", .expected = true},
        {.name = "tests.py", .expected = true},
        {.name = "app.test.js", .expected = true},
        {.name = "app.test.ts", .expected = true},
        {.name = "app.spec.js", .expected = true},
        {.name = "app.spec.ts", .expected = true},
        {.name = "Button.test.jsx", .expected = true},
        {.name = "Button.spec.tsx", .expected = true},
        {.name = "ParserTest.java", .expected = true},
        {.name = "ParserTests.java", .expected = true},
        {.name = "ParserTest.kt", .expected = true},
        {.name = "ParserTests.m", .expected = true},
        {.name = "ParserSpec.scala", .expected = true},
        {.name = "parser_spec.rb", .expected = true},
        {.name = "ParserTests.cs", .expected = true},
        {.name = "ParserTest.cs", .expected = true},
        {.name = "parser_test.cpp", .expected = true},
        {.name = "parser_test.cc", .expected = true},
        {.name = "ParserTest.php", .expected = true},
        // The marker alone, or in other places and cases, is no convention.
        {.name = "Test.java", .expected = false},
        {.name = "_test.go", .expected = false},
        {.name = "test_.py", .expected = false},
        {.name = "test.py", .expected = false},
        {.name = "testing.go", .expected = false},
        {.name = "Contest.java", .expected = false},
        {.name = "latest.js", .expected = false},
        {.name = "attest.py", .expected = false},
        {.name = "test_data.json", .expected = false},
        {.name = "spec.ts", .expected = false},
        {.name = "parser_test.h", .expected = false},
        {.name = "Testimony.kt", .expected = false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_test_file(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace velloran::selection
