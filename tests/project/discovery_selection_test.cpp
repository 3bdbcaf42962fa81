// What the walk collects: ignore prefixes, the filter gate and the stem test, with the
// settings read from a real configuration file.
#include "discovery/project_processor.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "project_info.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using testing::TempDir;

// The collected files as paths relative to `root`, in no particular order.
std::set<std::string> collected_below(const std::string& root, const ProjectInfo& info) {
    std::set<std::string> relative;
    for (const auto& file : ProjectProcessor(info.walk_settings()).process()) {
        const std::string& path = file.file_path();
        // A path that does not start with the root is kept whole, so it stands out in a failed
        // comparison instead of being cut at a wrong place.
        relative.insert(path.starts_with(root + "/") ? path.substr(root.size() + 1) : path);
    }
    return relative;
}

// Replaces the configuration in the folder and walks it afresh, so one tree can serve many cases.
// The configuration lies inside the tree and turns up in the result as a .json file unless an
// ignore entry, the filters or another source root keep it out.
std::set<std::string> collected_with(const TempDir& dir, const std::string& config) {
    dir.write(".velloran.json", config);
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = dir.path().string()}}, console);
    return collected_below(dir.path().string(), info);
}

// An entry is joined to the source root and then compared as text. "build" becomes root/build,
// which covers build/x.c, build2/z.c and builder.c, but not src/build/q.c, where the text after
// the root starts differently.
TEST(DiscoverySelection, IgnoreEntriesArePlainTextPrefixes) {
    const TempDir dir;
    const std::string root = dir.path().string();
    for (const char* path : {"build/x.c", "build/deep/y.c", "build2/z.c", "builder.c",
                             "src/build/q.c", "main.c", "main.cpp", "keep.c"}) {
        dir.write(path, "");
    }
    const std::string parent = dir.path().parent_path().string();
    // The less obvious empty results: an empty entry becomes the root with a separator, the start
    // of every path below it. With source root "src" the entry "b" becomes root/src/b and covers
    // src/build/q.c, the only file there; the configuration lies outside that walk.
    const struct {
        std::string name;
        std::string config;
        std::set<std::string> collected;
    } cases[] = {
        {"directory and siblings sharing its name", R"({"ignore": ["build"]})",
         {"src/build/q.c", "main.c", "main.cpp", "keep.c", ".velloran.json"}},
        {"trailing separator: only inside", R"({"ignore": ["build/"]})",
         {"build2/z.c", "builder.c", "src/build/q.c", "main.c", "main.cpp", "keep.c",
          ".velloran.json"}},
        {"a file and the siblings its name begins", R"({"ignore": ["main.c"]})",
         {"build/x.c", "build/deep/y.c", "build2/z.c", "builder.c", "src/build/q.c", "keep.c",
          ".velloran.json"}},
        {"absolute prefix of the source root", R"({"ignore": [")" + parent + R"("]})", {}},
        {"the source root itself", R"({"ignore": [")" + root + R"("]})", {}},
        {"empty entry: everything below the root", R"({"ignore": [""]})", {}},
        {"other forms of the same paths exclude nothing",
         R"({"ignore": ["./build", "build//x.c", "BUILD", "src/../build", "/build"]})",
         {"build/x.c", "build/deep/y.c", "build2/z.c", "builder.c", "src/build/q.c", "main.c",
          "main.cpp", "keep.c", ".velloran.json"}},
        {"the configuration file", R"({"ignore": [".velloran"]})",
         {"build/x.c", "build/deep/y.c", "build2/z.c", "builder.c", "src/build/q.c", "main.c",
          "main.cpp", "keep.c"}},
        {"entries join the configured source root", R"({"source_root": "src", "ignore": ["b"]})",
         {}},
        {"source root outside, entry relative to it",
         R"({"source_root": ")" + root + R"(/src/", "ignore": ["build/q"]})", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(collected_with(dir, c.config), c.collected) << c.name;
    }
}

// With "." as the root both entries and walked paths begin with "./", so they match without being
// made absolute or normalised.
TEST(DiscoverySelection, IgnoreEntriesMatchARelativeRootAsWritten) {
    const TempDir dir;
    dir.write("build/x.c", "");
    dir.write("a.c", "");
    dir.write(".velloran.json", R"({"ignore": ["build", ".velloran.json"]})");
    // The working directory belongs to the whole process, so it is remembered here and put back
    // once the walk is over.
    const auto previous = std::filesystem::current_path();
    // The change must come before the settings are built, because "." is resolved when the
    // configuration is read and again when the tree is walked.
    std::filesystem::current_path(dir.path());
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = "."}}, console);
    std::vector<std::string> paths;
    for (const auto& file : ProjectProcessor(info.walk_settings()).process())
        paths.push_back(file.file_path());
    std::filesystem::current_path(previous);
    // The entries show the join itself: "build" after the root "." gives "./build", and the
    // configuration file is ignored in the same way.
    EXPECT_THAT(info.ignore(), ::testing::ElementsAre("./build", "./.velloran.json"));
    EXPECT_THAT(paths, ::testing::ElementsAre("./a.c"));
}

// Both trees are alike. In the first only the configuration remains once build is ignored; in the
// second build/x.c must come through, while the .c filter removes the configuration.
TEST(DiscoverySelection, SecondSettingsObjectIgnoresNothingOfTheFirst) {
    const TempDir first, second;
    first.write("build/x.c", "");
    second.write("build/x.c", "");
    EXPECT_EQ(collected_with(first, R"({"ignore": ["build"]})"),
              std::set<std::string>{".velloran.json"});
    EXPECT_EQ(collected_with(second, R"({"filters": [".c"]})"),
              std::set<std::string>{"build/x.c"});
}

// Filters narrow the files taken for their extension. Files taken for their stem pass under each
// filter list tried here.
TEST(DiscoverySelection, FilterGateRestrictsExtensionsButNotWholeNames) {
    const TempDir dir;
    for (const char* name : {"x.c", "x.h", "Makefile", "Makefile.mk", "Makefile.am", ".go",
                             "Dockerfile", "Dockerfile.dev", "MAIN.C", "readme.txt", "a.tar.gz",
                             "lib.c/inner.py", "makefile.C"}) {
        dir.write(name, "");
    }
    // These appear in each case below. Makefile.mk counts by its stem although .mk is no
    // language's extension, and makefile.C although .C is not; MAIN.C has neither and is absent
    // throughout.
    const std::set<std::string> by_stem = {"Makefile", "Makefile.mk", "Makefile.am", ".go",
                                           "Dockerfile", "Dockerfile.dev", "makefile.C"};
    // Takes its argument by value, so adding the common names changes only the copy that is
    // returned.
    auto with = [&](std::set<std::string> more) {
        more.insert(by_stem.begin(), by_stem.end());
        return more;
    };
    // An empty filter list acts like none. Otherwise an entry must equal the extension, dot and
    // case included: "c" lets no extension through. Filters cannot add a file type either, so
    // ".txt" and ".gz" bring in neither readme.txt nor a.tar.gz.
    const struct {
        const char* config;
        std::set<std::string> collected;
    } cases[] = {
        {R"({})", with({"x.c", "x.h", "lib.c/inner.py", ".velloran.json"})},
        {R"({"filters": []})", with({"x.c", "x.h", "lib.c/inner.py", ".velloran.json"})},
        {R"({"filters": [".c"]})", with({"x.c"})},
        {R"({"filters": ["c"]})", with({})},
        {R"({"filters": [".txt", ".gz"]})", with({})},
        {R"({"filters": [5]})", with({})},
        {R"({"filters": [".C", ".c"]})", with({"x.c"})},
        {R"({"filters": [".py", ".json"]})", with({"lib.c/inner.py", ".velloran.json"})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(collected_with(dir, c.config), c.collected) << c.config;
    }
}

// Calls the test for one name directly, with stem and extension already split, so no files need to
// exist.
TEST(DiscoverySelection, InterestTestTakesTheStemAndTheExtension) {
    const TempDir dir;
    dir.write(".velloran.json", R"({"filters": [".c"]})");
    std::ostringstream console;
    const ProjectInfo filtered({.request = {.project_root = dir.path().string()}}, console);
    // This folder does not exist, so no configuration is read and the settings have no filters, as
    // opposed to the .c filter of the other object.
    const ProjectInfo open({.request = {.project_root = "/nonexistent/velloran/p"}}, console);
    // Each case has one verdict without filters and one with ".c" alone. Stem "x" with ".h" turns
    // from true to false, while stem ".c" with ".x" stays true in both, because a match by stem
    // does not consult the filters.
    const struct {
        const char* name;
        const char* stem;
        const char* extension;
        bool open;
        bool filtered;
    } cases[] = {
        {.name = "a language's extension the filters list", .stem = "x", .extension = ".c",
         .open = true, .filtered = true},
        {.name = "a language's extension the filters leave out", .stem = "x", .extension = ".h",
         .open = true, .filtered = false},
        {.name = "a whole file name", .stem = "Makefile", .extension = "", .open = true,
         .filtered = true},
        {.name = "a whole file name beside an extension of no language", .stem = "Makefile",
         .extension = ".mk", .open = true, .filtered = true},
        {.name = "another whole file name beside an extension of no language",
         .stem = "Dockerfile", .extension = ".dev", .open = true, .filtered = true},
        {.name = "a stem that is a language's extension", .stem = ".go", .extension = "",
         .open = true, .filtered = true},
        {.name = "an extension in capitals is no language's", .stem = "x", .extension = ".C",
         .open = false, .filtered = false},
        {.name = "no extension", .stem = "x", .extension = "", .open = false, .filtered = false},
        {.name = "a stem with a dot is no whole file name", .stem = "x.c", .extension = "",
         .open = false, .filtered = false},
        {.name = "a whole file name in lower case beside an extension in capitals",
         .stem = "makefile", .extension = ".C", .open = true, .filtered = true},
        {.name = "a stem that is a language's extension beside one that is not", .stem = ".c",
         .extension = ".x", .open = true, .filtered = true},
        {.name = "no name at all", .stem = "", .extension = "", .open = false, .filtered = false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProjectProcessor(open.walk_settings()).is_interested_file(c.stem, c.extension),
                  c.open)
            << c.name;
        EXPECT_EQ(
            ProjectProcessor(filtered.walk_settings()).is_interested_file(c.stem, c.extension),
            c.filtered)
            << c.name;
    }
}

}  // namespace
}  // namespace velloran
