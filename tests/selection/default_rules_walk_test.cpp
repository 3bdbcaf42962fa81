// The rules by name in a real walk: dependency and build folders, lock files, minified files,
// tests with and without include_tests, the user's patterns, and the walk unchanged when the
// rules are off.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "discovery/project_processor.hpp"
#include "project_info.hpp"
#include "selection/selection_walk.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using selection::ExclusionRule;
using selection::SelectionSettings;
using testing::TempDir;
using testing::walk_with;
using Kind = ExclusionRule::Kind;

// Each folder name is planted below src/ with one file two levels down. The walk has to stop at
// the folder and report it as a single entry with a trailing slash, for example "src/vendor/",
// instead of listing lib.js.
TEST(DefaultRulesWalk, EachDependencyAndBuildFolderIsLeftOutAsAFolder) {
    const TempDir dir;
    const std::vector<std::string> folders{"node_modules", "bower_components",
                                           "vendor",       "third_party",
                                           "3rdparty",     "Pods",
                                           "Carthage",     ".venv",
                                           "venv",         "site-packages",
                                           "build",        "dist",
                                           "out",          "target",
                                           "bin",          "obj",
                                           ".gradle",      ".idea",
                                           ".vs",          "__pycache__"};
    // The sits-below-src/ position matters: a rule that matched these names at the project's root
    // alone would let every lib.js through into collected.
    for (const auto& folder : folders) dir.write("src/" + folder + "/deep/lib.js", "x;\n");
    dir.write("src/main.js", "main;\n");

    const auto walk = walk_with(dir.path().string(), {.smart_select = true});
    EXPECT_EQ(walk.collected, std::set<std::string>{"src/main.js"});
    const auto left_out = walk.left_out_by({Kind::dependency_folder});
    // Counting distinct paths catches a folder reported beyond the twenty planted; the loop below
    // then demands each planted one exactly once, so a duplicate fails as well. Build output such
    // as "obj" and tool folders such as ".idea" are expected under the same dependency_folder
    // kind.
    EXPECT_EQ(std::set<std::string>(left_out.begin(), left_out.end()).size(), folders.size());
    for (const auto& folder : folders) {
        EXPECT_EQ(std::ranges::count(left_out, "src/" + folder + "/"), 1) << folder;
    }
}

// Ten names split three ways: three lock files, five minified or bundled names, and two that stay.
// package.json differs from package-lock.json by one word, and app.js from app.bundle.js, so a
// looser match would take a file that has to be kept.
TEST(DefaultRulesWalk, LockAndMinifiedFilesByName) {
    const TempDir dir;
    for (const char* name :
         {"package-lock.json", "pnpm-lock.yaml", "packages.lock.json", "jquery.min.js",
          "site.min.css", "app.bundle.js", "2.chunk.js", "lib-min.js", "package.json", "app.js"}) {
        dir.write(name, "x\n");
    }
    const auto walk = walk_with(dir.path().string(), {.smart_select = true});
    EXPECT_EQ(walk.collected, (std::set<std::string>{"package.json", "app.js"}));
    EXPECT_EQ(walk.tally.find({Kind::lock_file})->count(), 3u);
    EXPECT_EQ(walk.tally.find({Kind::minified_name})->count(), 5u);
}

// The same tree is walked twice, first leaving tests out and then keeping them. Test files are
// told both by folder (spec/a.rb) and by file name (ParserTests.cs).
TEST(DefaultRulesWalk, TestsWithAndWithoutIncludeTests) {
    const TempDir dir;
    const std::set<std::string> tests{"test/helper.c",
                                      "tests/a.py",
                                      "web/__tests__/a.js",
                                      "spec/a.rb",
                                      "app/src/androidTest/A.java",
                                      "pkg/testdata/in.go",
                                      "core/src/test/java/A.java",
                                      "server_test.go",
                                      "test_parser.py",
                                      "parser_test.py",
                                      "app.test.ts",
                                      "app.spec.jsx",
                                      "ParserTest.java",
                                      "ParserTests.cs",
                                      "parser_spec.rb",
                                      "ParserSpec.scala",
                                      "parser_test.cpp",
                                      "ParserTest.php"};
    // Near misses that must survive: "latest.js" and "contest/a.c" contain "test" inside a longer
    // word, and core/src/main/java/A.java has the same file name as its counterpart under
    // core/src/test.
    const std::set<std::string> code{"server.go", "parser.py",
                                     "app.ts",    "core/src/main/java/A.java",
                                     "latest.js", "contest/a.c"};
    for (const auto& path : tests) dir.write(path, "x\n");
    for (const auto& path : code) dir.write(path, "x\n");

    const auto without_tests = walk_with(dir.path().string(), {.smart_select = true});
    EXPECT_EQ(without_tests.collected, code);
    // Each test folder holds a single file, so the number is the same whether the walk counts the
    // folder or the file in it. A second file in one of them could break this equality.
    EXPECT_EQ(without_tests.tally.find({Kind::test})->count(), tests.size());

    std::set<std::string> everything = code;
    everything.insert(tests.begin(), tests.end());
    const auto with_tests =
        walk_with(dir.path().string(), {.smart_select = true, .include_tests = true});
    EXPECT_EQ(with_tests.collected, everything);
    // A null result means that the tally has no entry at all for the test rule, which is stronger
    // than an entry with a count of zero.
    EXPECT_EQ(with_tests.tally.find({Kind::test}), nullptr);
}

// Each pattern is tallied under its own text, so a user can see which one left a path out. The
// tree pairs matches with paths that only look like matches.
TEST(DefaultRulesWalk, UserPatternsAreRulesOfTheirOwn) {
    const TempDir dir;
    for (const char* path :
         {"docs/a.js", "docs/deep/b.js", "src/gen/x.c", "gen/y.c", "src/api.pb.go", "src/main.go",
          "legacy/old.c", "src/legacy/new.c", "node_modules/x.js", "test/t.c"}) {
        dir.write(path, "x\n");
    }
    const SelectionSettings settings{
        .exclude = {"docs/*.js", "gen/", "*.pb.go", "/legacy", "!src/main.go"}};
    const auto walk = walk_with(dir.path().string(), settings);
    // Without smart_select only the patterns apply: dependency folders and tests stay.
    EXPECT_EQ(walk.collected,
              (std::set<std::string>{"docs/deep/b.js", "src/main.go", "src/legacy/new.c",
                                     "node_modules/x.js", "test/t.c"}));
    // Expected paths for each pattern. A folder that matches is listed once with a trailing slash,
    // not by its files, and the '!' pattern leaves out nothing, so its list is empty.
    const struct {
        std::string pattern;
        std::vector<std::string> left_out;
    } cases[] = {
        {"docs/*.js", {"docs/a.js"}},   {"gen/", {"src/gen/", "gen/"}},
        {"*.pb.go", {"src/api.pb.go"}}, {"/legacy", {"legacy/"}},
        {"!src/main.go", {}},
    };
    for (const auto& c : cases) {
        auto left_out = walk.left_out_by({Kind::user_pattern, c.pattern});
        // Both sides are sorted because the order of the walk is not part of what is tested;
        // comparing vectors rather than sets still shows a path reported twice.
        std::ranges::sort(left_out);
        auto expected = c.left_out;
        std::ranges::sort(expected);
        EXPECT_EQ(left_out, expected) << c.pattern;
    }
    EXPECT_EQ(ExclusionRule({Kind::user_pattern, "gen/"}).name(), "--exclude gen/");
}

// If patterns were read from the source root, "/src/gen" would mean src/src/gen here, nothing
// would match, and src/gen/x.c would be collected.
TEST(DefaultRulesWalk, PatternsAreRelativeToTheProjectNotTheSourceRoot) {
    const TempDir dir;
    dir.write(".velloran.json", R"({"source_root": "src"})");
    dir.write("src/gen/x.c", "x\n");
    dir.write("src/main.c", "x\n");
    const auto walk = walk_with(dir.path().string(), {.exclude = {"/src/gen"}});
    EXPECT_EQ(walk.collected, std::set<std::string>{"src/main.c"});
}

// "build" is one of the folder names the default rules leave out, yet here the project names it as
// its source root. Applying the rule to the root would leave an empty walk.
TEST(DefaultRulesWalk, TheSourceRootItselfIsNeverLeftOut) {
    const TempDir dir;
    dir.write(".velloran.json", R"({"source_root": "build"})");
    dir.write("build/main.c", "x\n");
    const auto walk = walk_with(dir.path().string(), {.smart_select = true});
    EXPECT_EQ(walk.collected, std::set<std::string>{"build/main.c"});
}

TEST(DefaultRulesWalk, ExcludedFilesAreNotReportedAsUnclaimedSource) {
    const TempDir dir;
    dir.write("vendor/lib.zig", "x\n");
    dir.write("build/gen.zig", "x\n");
    dir.write("main.go", "x\n");
    std::ostringstream console;
    // Builds the walk by hand instead of through walk_with, because the check needs the
    // processor's own warnings, read after process() has run.
    const auto warnings_with = [&](const SelectionSettings& selection) {
        RunSettings settings{.request = {.project_root = dir.path().string()}};
        settings.request.selection = selection;
        const ProjectInfo info(settings, console);
        ProjectProcessor walk(info.walk_settings());
        walk.process();
        return walk.warnings();
    };
    // The control run: with default settings the .zig files do cause a warning. Without it, the
    // empty result below would prove nothing.
    EXPECT_FALSE(warnings_with({}).empty());
    EXPECT_TRUE(warnings_with({.smart_select = true}).empty());
}

// Covers names that every default rule would take, plus a .gitignore whose "*.c" matches several
// of the files. With the rules off none of this may have an effect, and include_tests alone must
// not switch them on.
TEST(DefaultRulesWalk, RulesOffWalkExactlyAsBefore) {
    const TempDir dir;
    const std::set<std::string> everything{
        ".git/x.c", "node_modules/a.js", "build/b.c", "test/t.c", "package-lock.json",
        "a.min.js", "x_test.go",         "main.c",    "src/b.py", "docs/a.js"};
    for (const auto& path : everything) dir.write(path, "x\n");
    dir.write(".gitignore", "*.c\n");
    // Rules off is the default; a walk with them is a walk with settings of its own.
    const auto walk = walk_with(dir.path().string(), {.include_tests = true});
    EXPECT_EQ(walk.collected, everything);
    EXPECT_TRUE(walk.tally.empty());
    // A single user pattern is enough to make this a walk with selection. It drops docs/a.js, and
    // .git/x.c goes too although no pattern names it. main.c and the other .c files stay, so
    // .gitignore is still not applied.
    const auto walk_with_patterns = walk_with(dir.path().string(), {.exclude = {"docs/"}});
    std::set<std::string> without_docs = everything;
    without_docs.erase("docs/a.js");
    without_docs.erase(".git/x.c");
    EXPECT_EQ(walk_with_patterns.collected, without_docs);
}

}  // namespace
}  // namespace velloran
