// A run's settings read from a real `.velloran.json` in a temporary project folder.
#include "project_info.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

#include "config/console_form.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TempDir;

// Limits that no decimal setting in these tests spells out; the last test of the file passes them
// in directly as the caller's limit.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::string root_of(const TempDir& dir) { return dir.path().string(); }

// Without a configuration the source root equals the project root, and the limit, which the caller
// leaves out here, is the default 3000.
TEST(ProjectSettings, WithoutAConfigurationTheCallersSettingsStandAndNothingIsPrinted) {
    const TempDir dir;
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = root_of(dir),
                                        .software_name = "名称",
                                        .software_version = "V1.0"},
                            .header = {.enabled_header = true, .enabled_page_number = true}},
                           console);
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(info.project_root(), root_of(dir));
    EXPECT_EQ(info.source_root(), root_of(dir));
    EXPECT_THAT(info.ignore(), IsEmpty());
    EXPECT_THAT(info.filters(), IsEmpty());
    EXPECT_EQ(info.lines_to_extract(), 3000.0);
    EXPECT_TRUE(info.enabled_header());
    EXPECT_EQ(info.software_name(), "名称");
    EXPECT_EQ(info.software_version(), "V1.0");
    EXPECT_TRUE(info.enabled_page_number());
}

// A project root that does not exist is accepted by the constructor: it merely means that there is
// no configuration to read.
TEST(ProjectSettings, HeaderSettingsDefaultToOff) {
    std::ostringstream console;
    const ProjectInfo info(
        {.request = {.project_root = "/nonexistent/velloran/p"}, .lines_to_extract = 10}, console);
    EXPECT_FALSE(info.enabled_header());
    EXPECT_EQ(info.software_name(), "");
    EXPECT_EQ(info.software_version(), "");
    EXPECT_FALSE(info.enabled_page_number());
    EXPECT_EQ(info.source_root(), "/nonexistent/velloran/p");
}

// Looks at the plain settings structure before any ProjectInfo is built, so these values come from
// its member defaults and not from reading a folder.
TEST(ProjectSettings, SettingsLeftUnsaidTakeARunsDefaults) {
    const RunSettings settings{.request = {.project_root = "p"}};
    EXPECT_EQ(settings.lines_to_extract, 3000.0);
    EXPECT_EQ(settings.request.output_file, "code.docx");
    EXPECT_TRUE(settings.request.output);
    EXPECT_FALSE(settings.header.enabled_header);
    EXPECT_EQ(settings.request.software_name, "");
    EXPECT_EQ(settings.request.software_version, "");
    EXPECT_FALSE(settings.header.enabled_page_number);
    EXPECT_TRUE(settings.request.echo);
    EXPECT_FALSE(settings.request.selection.has_value());
}

// The first printed line is the whole configuration, with texts in single quotes and keys in the
// order of the file, unknown ones included. A second line with the joined paths follows whenever
// "ignore" is present, even as an empty array, and is absent otherwise.
TEST(ProjectSettings, AppliesTheFourKeysAndPrintsTheirLines) {
    const TempDir dir;
    const std::string root = root_of(dir);
    // A relative source root is joined to the project root and ignore entries to the result: "src"
    // and "gen" give root/src/gen, while "/abs/x" stays as it is. This holds even where "ignore"
    // comes first in the file. A separator is added only if the left side lacks one, so root/ and
    // "build" give root/build.
    const struct {
        const char* name;
        std::string project_root;
        std::string config;
        std::string source_root;
        // The empty initialisers on the two lists let a case leave them out, which then means that
        // an empty list is expected.
        std::vector<std::string> ignore{};
        std::vector<std::string> filters{};
        double limit = 3000;  // the caller's, unless configured
        std::string printed;
    } cases[] = {
        {.name = "empty object",
         .project_root = root,
         .config = "{}",
         .source_root = root,
         .printed = "{}\n"},
        {.name = "ignore only",
         .project_root = root,
         .config = R"({"ignore": ["build"]})",
         .source_root = root,
         .ignore = {root + "/build"},
         .printed = "{'ignore': ['build']}\nPaths to be ignored:  ['" + root + "/build']\n"},
        {.name = "relative source root, relative and absolute ignores",
         .project_root = root,
         .config = R"({"source_root": "src", "ignore": ["gen", "/abs/x"]})",
         .source_root = root + "/src",
         .ignore = {root + "/src/gen", "/abs/x"},
         .printed = "{'source_root': 'src', 'ignore': ['gen', '/abs/x']}\n"
                    "Paths to be ignored:  ['" + root + "/src/gen', '/abs/x']\n"},
        {.name = "absolute source root",
         .project_root = root,
         .config = R"({"source_root": "/data/src", "ignore": ["x"]})",
         .source_root = "/data/src",
         .ignore = {"/data/src/x"},
         .printed = "{'source_root': '/data/src', 'ignore': ['x']}\n"
                    "Paths to be ignored:  ['/data/src/x']\n"},
        {.name = "empty ignore array",
         .project_root = root,
         .config = R"({"ignore": []})",
         .source_root = root,
         .printed = "{'ignore': []}\nPaths to be ignored:  []\n"},
        {.name = "ignore before source_root in the file",
         .project_root = root,
         .config = R"({"ignore": ["gen/"], "source_root": "src/"})",
         .source_root = root + "/src/",
         .ignore = {root + "/src/gen/"},
         .printed = "{'ignore': ['gen/'], 'source_root': 'src/'}\n"
                    "Paths to be ignored:  ['" + root + "/src/gen/']\n"},
        {.name = "trailing separator on the project root",
         .project_root = root + "/",
         .config = R"({"ignore": ["build"]})",
         .source_root = root + "/",
         .ignore = {root + "/build"},
         .printed = "{'ignore': ['build']}\nPaths to be ignored:  ['" + root + "/build']\n"},
        {.name = "nothing normalised",
         .project_root = root,
         .config = R"({"source_root": "./a/../b", "ignore": ["c//d", ""]})",
         .source_root = root + "/./a/../b",
         .ignore = {root + "/./a/../b/c//d", root + "/./a/../b/"},
         .printed = "{'source_root': './a/../b', 'ignore': ['c//d', '']}\n"
                    "Paths to be ignored:  ['" + root + "/./a/../b/c//d', '" + root +
                    "/./a/../b/']\n"},
        {.name = "empty source_root",
         .project_root = root,
         .config = R"({"source_root": ""})",
         .source_root = root + "/",
         .printed = "{'source_root': ''}\n"},
        {.name = "filters entry for entry",
         .project_root = root,
         .config = R"({"filters": [".c", "c", ".C", ".c"]})",
         .source_root = root,
         .filters = {".c", "c", ".C", ".c"},
         .printed = "{'filters': ['.c', 'c', '.C', '.c']}\n"},
        {.name = "empty filters",
         .project_root = root,
         .config = R"({"filters": []})",
         .source_root = root,
         .printed = "{'filters': []}\n"},
        {.name = "non-text filters kept as written",
         .project_root = root,
         .config = R"({"filters": [5, null]})",
         .source_root = root,
         .filters = {"5", "null"},
         .printed = "{'filters': [5, null]}\n"},
        {.name = "limit replaced",
         .project_root = root,
         .config = R"({"lines_to_extract": 500})",
         .source_root = root,
         .limit = 500,
         .printed = "{'lines_to_extract': 500}\n"},
        {.name = "unknown keys ignored, keys case-sensitive",
         .project_root = root,
         .config = R"({"Ignore": ["x"], "SOURCE_ROOT": "y", "other": 1})",
         .source_root = root,
         .printed = "{'Ignore': ['x'], 'SOURCE_ROOT': 'y', 'other': 1}\n"},
    };
    for (const auto& c : cases) {
        // Each case replaces the configuration of the one before, so the folder holds one set of
        // settings at a time.
        dir.write(".velloran.json", c.config);
        std::ostringstream console;
        const ProjectInfo info({.request = {.project_root = c.project_root}}, console);
        // The project root comes back as the caller wrote it, trailing separator included; a
        // configured source root does not alter it.
        EXPECT_EQ(info.project_root(), c.project_root) << c.name;
        EXPECT_EQ(info.source_root(), c.source_root) << c.name;
        EXPECT_EQ(info.ignore(), c.ignore) << c.name;
        EXPECT_EQ(info.filters(), c.filters) << c.name;
        EXPECT_EQ(info.lines_to_extract(), c.limit) << c.name;
        EXPECT_EQ(console.str(), c.printed) << c.name;
    }
}

// Numbers, texts holding a number and truth values are accepted. Blanks around the number do no
// harm: " 2.5e1 " gives 25.0. 18446744073709551615 has no exact double and becomes the nearest
// one, 2 to the power of 64.
TEST(ProjectSettings, ConfiguredLimitIsConvertedToADouble) {
    const TempDir dir;
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"500", "500.0"},     {R"("750")", "750.0"},     {"true", "1.0"},
        {"false", "0.0"},     {"2.5", "2.5"},            {R"(" 2.5e1 ")", "25.0"},
        {R"("-5")", "-5.0"},  {R"("+1")", "1.0"},        {"-0.0", "-0.0"},
        {"1e16", "1e+16"},    {"18446744073709551615", "1.8446744073709552e+19"},
    };
    for (const auto& c : cases) {
        // The value is put into the JSON as it stands, so a case that means a text has to bring
        // its own quotation marks.
        dir.write(".velloran.json", std::string(R"({"lines_to_extract": )") + c.value + "}");
        std::ostringstream console;
        const ProjectInfo info({.request = {.project_root = root_of(dir)}}, console);
        // Comparing the printed form tells -0.0 from 0.0, which a comparison of the two numbers
        // would treat as equal.
        EXPECT_EQ(console_form(info.lines_to_extract()), c.shown) << c.value;
    }
}

// The first object is still alive when the second is built from a configuration without "ignore";
// a list shared between them would show build and gen in the second.
TEST(ProjectSettings, EachSettingsObjectHasItsOwnIgnoreList) {
    const TempDir first_dir, second_dir;
    first_dir.write(".velloran.json", R"({"ignore": ["build", "gen"]})");
    second_dir.write(".velloran.json", R"({"filters": [".c"]})");
    std::ostringstream console;
    const ProjectInfo first({.request = {.project_root = root_of(first_dir)}}, console);
    const ProjectInfo second({.request = {.project_root = root_of(second_dir)}}, console);
    EXPECT_THAT(first.ignore(),
                ElementsAre(root_of(first_dir) + "/build", root_of(first_dir) + "/gen"));
    EXPECT_THAT(second.ignore(), IsEmpty());
}

// Configurations lie around the project root, in its parent folders and in the source root, each
// with a telling limit. A result of 1 or 2 instead of 3000 would show which of them had been read
// by mistake.
TEST(ProjectSettings, OnlyTheProjectRootsConfigurationIsRead) {
    const TempDir dir;
    dir.write("src/.velloran.json", R"({"lines_to_extract": 1})");
    dir.write("p/sub/x.c", "");
    dir.write(".velloran.json", R"({"lines_to_extract": 2})");
    std::ostringstream console;
    // p/sub has no configuration of its own, and the one two folders up is not searched for.
    const ProjectInfo sub({.request = {.project_root = dir.at("p/sub")}}, console);
    EXPECT_EQ(sub.lines_to_extract(), 3000.0);
    // Now the source root leads to src, whose own configuration sets the limit to 1. It must stay
    // unread, because only the project root is asked.
    dir.write("p/.velloran.json", R"({"source_root": "../src"})");
    const ProjectInfo configured({.request = {.project_root = dir.at("p")}}, console);
    EXPECT_EQ(configured.source_root(), dir.at("p") + "/../src");
    EXPECT_EQ(configured.lines_to_extract(), 3000.0);
}

// A link at the configuration path is followed, and the settings behind it apply as if the file
// lay in the project folder.
TEST(ProjectSettings, SymbolicLinksAtTheConfigurationPath) {
    const TempDir dir;
    dir.write("elsewhere.json", R"({"lines_to_extract": 7})");
    std::filesystem::create_symlink(dir.at("elsewhere.json"), dir.at(".velloran.json"));
    std::ostringstream console;
    EXPECT_EQ(ProjectInfo({.request = {.project_root = root_of(dir)}}, console).lines_to_extract(),
              7.0);
    EXPECT_EQ(console.str(), "{'lines_to_extract': 7}\n");

    // A dangling link counts as no file at all.
    std::filesystem::remove(dir.at("elsewhere.json"));
    // A fresh stream is needed, as the first one still holds the line printed through the working
    // link.
    std::ostringstream silent;
    EXPECT_EQ(ProjectInfo({.request = {.project_root = root_of(dir)}}, silent).lines_to_extract(),
              3000.0);
    EXPECT_EQ(silent.str(), "");
}

// The output name is joined to the project root by the rules used for the other paths: an absolute
// name stands alone, a trailing separator is not doubled, and an empty name leaves the root with a
// separator. After an empty root the name stays bare, so it does not become an absolute path.
TEST(ProjectSettings, OutputFileBelongsToTheProjectRoot) {
    const struct {
        const char* project_root;
        const char* name;
        const char* path;
    } cases[] = {
        {"/nonexistent/w/p", "code.docx", "/nonexistent/w/p/code.docx"},
        {"/nonexistent/w/p", "/tmp/out.docx", "/tmp/out.docx"},
        {"/nonexistent/w/p", "out/x.docx", "/nonexistent/w/p/out/x.docx"},
        {"/nonexistent/w/p", "", "/nonexistent/w/p/"},
        {"/nonexistent/w/p/", "code.docx", "/nonexistent/w/p/code.docx"},
        {"", "code.docx", "code.docx"},
    };
    for (const auto& c : cases) {
        std::ostringstream console;
        const ProjectInfo info({.request = {.project_root = c.project_root}}, console);
        EXPECT_EQ(info.get_output_file_path(c.name), c.path) << c.project_root << " + " << c.name;
    }
    // A configured source folder does not move the output.
    const TempDir dir;
    dir.write(".velloran.json", R"({"source_root": "/data/src"})");
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = root_of(dir)}}, console);
    // The source root is /data/src here, yet the result lies under the project root.
    EXPECT_EQ(info.get_output_file_path("code.docx"), root_of(dir) + "/code.docx");
}

// The count is whole but the limit may be a fraction: with 2.5, two lines are too few and three
// are enough. Zero and negative limits are met before a line is extracted, and a limit that is not
// a number is not met even by the largest count.
TEST(ProjectSettings, LimitIsMetByTheWholeCountAtOrAboveIt) {
    // The largest count, 2 to the power of 64 less one, has no exact double and would round up to
    // 0x1p64. Comparing after such a conversion would call that limit met, although the count is
    // one short; the last case expects false for this reason.
    const struct {
        double limit;
        std::uint64_t extracted;
        bool enough;
    } cases[] = {
        {3000, 2999, false}, {3000, 3000, true},  {3000, 3001, true}, {2.5, 2, false},
        {2.5, 3, true},      {0.1, 0, false},     {0.1, 1, true},     {0, 0, true},
        {-0.0, 0, true},     {-5, 0, true},       {1, 0, false},      {inf, UINT64_MAX, false},
        {-inf, 0, true},     {nan, 0, false},     {nan, UINT64_MAX, false},
        {1e300, UINT64_MAX, false}, {0x1p63, UINT64_MAX, true}, {0x1p64, UINT64_MAX, false},
    };
    for (const auto& c : cases) {
        std::ostringstream console;
        // The folder does not exist, so no configuration can replace the limit given by the case.
        const ProjectInfo info(
            {.request = {.project_root = "/nonexistent/velloran/p"}, .lines_to_extract = c.limit},
            console);
        // The failure message spells the limit through console_form, which keeps cases such as 0
        // and -0.0 apart.
        EXPECT_EQ(info.has_extracted_enough_lines(c.extracted), c.enough)
            << console_form(c.limit) << " at " << c.extracted;
    }
}

}  // namespace
}  // namespace velloran
