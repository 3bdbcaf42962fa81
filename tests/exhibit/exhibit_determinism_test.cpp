// The exhibit depends on the project's content only: the same tree, its files created in
// another order in another folder, gives the same printed lines, page map, report and
// document.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <string>
#include <utility>
#include <vector>

#include "exhibit/exhibit_outcome.hpp"
#include "support/gbk_source.hpp"
#include "support/temp_dir.hpp"
#include "testing/docx_package.hpp"

namespace velloran {
namespace {

using File = std::pair<std::string, std::string>;

// Entry file, folders at several depths, copies, tests, dependency folders, lock and minified
// files, comments, a file in GBK and enough lines to fill more than one page.
std::vector<File> project_files() {
    std::vector<File> files{
        {"a/node_modules/x.js", "x;\n"},
        {"b/node_modules/y.js", "y;\n"},
        {"c.min.js", "c;\n"},
        {"a.min.js", "a;\n"},
        {"b.min.js", "b;\n"},
        {"src/x_test.go", "package x\n"},
        {"src/y_test.go", "package y\n"},
        {"src/a_test.go", "package a\n"},
        {"src/b_test.go", "package b\n"},
        {"package-lock.json", "{}\n"},
        {"src/util/copy_of_run.c", "// runs\nint run() { return 0; }\n"},
        {"src/main.c", "int main() { return run(); }\n"},
        {"src/run.c", "// runs\nint run() { return 0; }\n"},
        {"src/copy_of_run.c", "// runs\nint run() { return 0; }\n"},
        {"src/util/strings.c", "/* strings */\nint length;\n"},
        {"src/util/Zed.c", "int zed;\n"},
        {"lib/a.py", "# a\nA = 1\n"},
        {"lib/B.py", "B = 2\n"},
        {"tests/test_run.py", "def test_run(): pass\n"},
        {"node_modules/x/index.js", "module.exports = 1;\n"},
        {"User.java", std::string(testing::gbk_source)},
    };
    std::string many;
    for (int i = 0; i < 120; ++i) many += "int many" + std::to_string(i) + ";\n";
    files.emplace_back("src/util/many.c", many);
    return files;
}

struct Written {
    testing::ExhibitOutcome outcome;
    std::string map;
    testing::DocxPackage document;
};

Written write_exhibit(const testing::TempDir& dir, std::vector<File> files) {
    for (const auto& [path, text] : files) dir.write(path, text);
    auto settings = testing::dry_run_settings(dir);
    settings.request.output = true;
    settings.map_file = "map.csv";
    auto outcome = testing::run_exhibit(settings);
    return {.outcome = std::move(outcome),
            .map = testing::read_file(dir.at("map.csv")),
            .document = testing::DocxPackage::read(dir.at("code.docx"))};
}

// Where the second tree goes: a file system in memory where there is one, so that its folders
// list their entries in another order than the first tree's.
std::filesystem::path second_parent() {
    std::error_code ignored;
    return std::filesystem::is_directory("/dev/shm", ignored)
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

TEST(ExhibitDeterminism, CreationOrderAndFolderDoNotMatter) {
    const testing::TempDir first_dir;
    const testing::TempDir second_dir(second_parent());
    auto reversed = project_files();
    std::ranges::reverse(reversed);
    const Written first = write_exhibit(first_dir, project_files());
    const Written second = write_exhibit(second_dir, reversed);

    EXPECT_EQ(first.outcome.texts, second.outcome.texts);
    EXPECT_EQ(first.outcome.sources, second.outcome.sources);
    EXPECT_EQ(first.outcome.files_in, second.outcome.files_in);
    EXPECT_EQ(first.outcome.report, second.outcome.report);
    EXPECT_EQ(first.map, second.map);
    EXPECT_GT(first.outcome.texts.size(), 100U);
    // The zip entries carry the time of writing, so the parts are compared, not the bytes.
    const auto names = first.document.part_names();
    ASSERT_EQ(names, second.document.part_names());
    for (const std::string& name : names) {
        EXPECT_EQ(first.document.bytes(name), second.document.bytes(name)) << name;
    }
}

}  // namespace
}  // namespace velloran
